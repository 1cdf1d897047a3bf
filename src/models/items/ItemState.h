#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The release state of a catalogue item.
enum class ItemState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
    RELEASED_ADDITIONAL_BUY = 2,
};

}  // namespace Tonvale::Models
