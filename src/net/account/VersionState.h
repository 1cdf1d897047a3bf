#pragma once

#include <cstdint>

namespace Tonvale::Api {

// The server's verdict on the client's version at login.
enum class VersionState : int32_t {
    NEED_UPDATE = 0,
    NEW_VERSION = 1,
    UPDATED = 2,
};

}  // namespace Tonvale::Api
