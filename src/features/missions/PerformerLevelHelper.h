#pragma once

#include <cstdint>
#include <string_view>

namespace Tonvale {

// The performer-level rules. Until the missions feature lands only the level, the reward tests and the
// current hurdle's kind are here.
class PerformerLevelHelper {
public:
    // The signed-in user's level from the profile's performer experience: 0 without experience (or
    // without a user), else the highest released level whose required experience has been reached.
    static int32_t GetUserPerformerLevel();
    // False for a guest; else some released level up to the user's level has no level-reward record
    // yet. The hurdle missions' part comes with the missions.
    static bool IsAnyRewardCanRecieved();
    // False for a guest; else whether the hurdle mission of the user's level is of the named kind
    // ("CLEAR_GENERAL_LUNATIC", "CLEAR_GENERAL_RISK"), whatever its state; false for any other key.
    static bool IsCurrentHurdleMissionProgress(std::string_view missionKey);
    // False for a guest; else every released level has a reward record whose state is not 0.
    static bool IsAllRewardRecived();
    // False for a guest; else a released level up to the user's level rewards a track item whose
    // reward has not been received.
    static bool IsFreeSongRewardRemaining();
};

}  // namespace Tonvale
