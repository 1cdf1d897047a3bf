#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Whether a stage action bound to a chart is in use.
enum class IngameActionDecorationState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

}  // namespace Tonvale::Models
