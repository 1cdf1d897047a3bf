#pragma once

#include <cstdint>

namespace Tonvale {

// The live event a play counts for; shared with the play start.
enum class EventType : int32_t {
    NONE = 0,
    BRAMBUL = 1,
    DEDO = 3,
};

}  // namespace Tonvale
