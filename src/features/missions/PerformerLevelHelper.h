#pragma once

#include <cstdint>

namespace Tonvale {

// The performer-level rules. Until the missions feature lands only the level is here.
class PerformerLevelHelper {
public:
    // The signed-in user's level from the profile's performer experience: 0 without experience (or
    // without a user), else the highest released level whose required experience has been reached.
    static int32_t GetUserPerformerLevel();
    // False for a guest; else some released level up to the user's level has no level-reward record
    // yet. The hurdle missions' part comes with the missions.
    static bool IsAnyRewardCanRecieved();
};

}  // namespace Tonvale
