#pragma once

#include <cstdint>

namespace Tonvale {

// What the server asks of the client with HTTP 406.
enum class ClientAction : int32_t {
    NONE = 0,
    SERVER_UNDER_MAINTENANCE = 1,
    FORCE_UPDATE = 2,
    RESOURCE_UPDATE = 3,
};

}  // namespace Tonvale
