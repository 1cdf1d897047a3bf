#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The decorations of a profile that the player can change one by one.
enum class ProfileItemType : int32_t {
    PROFILE_ICON = 0,
    PROFILE_TITLE = 1,
    PROFILE_BORDER = 2,
    PROFILE_BACKGROUND = 3,
    PROFILE_CHARACTER = 4,
};

}  // namespace Tonvale::Models
