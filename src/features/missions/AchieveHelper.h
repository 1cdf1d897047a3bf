#pragma once

#include <string_view>

namespace Tonvale::Helper {

// Whether the player has completed an achievement of a known key, and the keys of the two achievements
// that only the client witnesses.
class AchieveHelper {
public:
    static constexpr std::string_view PROLOGUE = "reviewprologue";
    static constexpr std::string_view CREDIT = "credit";

    // Whether the player's achievement of `key` is completed (state 2). False, with an error line, for a
    // guest and for a key the player's list lacks.
    static bool IsAchieveUnlock(std::string_view key);
};

}  // namespace Tonvale::Helper
