#pragma once

#include <string_view>

namespace Tonvale::Helper {

// The achievement questions other screens ask. Stand-in until the missions land: the unlock test and
// the keys of the achievements that screens outside the achievement scene grant.
class AchieveHelper {
public:
    static constexpr std::string_view PROLOGUE = "reviewprologue";
    static constexpr std::string_view CREDIT = "credit";

    // False for a guest (with an error line) and for a key the user has no achievement of; otherwise
    // whether that achievement is completed (state 2).
    static bool IsAchieveUnlock(std::string_view key);
};

}  // namespace Tonvale::Helper
