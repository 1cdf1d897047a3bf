#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "models/missions/PerformerHurdleMissionState.h"
#include "models/missions/ReceiveState.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale::Models {
class PerformerHurdleMission;
class PerformerLevel;
}  // namespace Tonvale::Models

namespace Tonvale {

// One row of the performer-level list: the start row, a level, or the hurdle mission of a level.
class PerforemrLevelScrollInfo : public UI::ControlPlayListScrollItemInfoBase {
public:
    // The start row before level 1.
    PerforemrLevelScrollInfo();
    // A level's row, or its hurdle row when `isHurdleMission` (the mission looked up in the user's table).
    PerforemrLevelScrollInfo(const Models::PerformerLevel& level, bool isHurdleMission);
    ~PerforemrLevelScrollInfo() override;

    bool IsStartInfo = false;
    bool IsHurdleMission = false;
    int32_t Level = 0;
    std::shared_ptr<const Models::PerformerLevel> PerformerLevel;
    // None for a level row, the start row, or a hurdle the table lacks.
    std::shared_ptr<const Models::PerformerHurdleMission> PerformerHurdleMission;
};

// The performer-level rules over the current user: the level from the "performerexp" holding, the
// released table's thresholds, hurdle missions and reward records. Only released levels count.
class PerformerLevelHelper {
public:
    static constexpr std::string_view PerformerExpKey = "performerexp";

    // 0 for a guest or no user.
    static int64_t GetUserPerformerEXP();
    static int32_t GetUserPerformerLevel();
    // How many released thresholds `exp` has reached; 0 for an empty table.
    static int32_t GetLevelFromEXP(int32_t exp);
    // 0 for level 0, else level k's threshold; a level past the table gives the last threshold.
    static int32_t GetLastRequiredExpAmount(int32_t level);
    // The table has fewer released levels than `level`.
    static bool IsMaxLevelOver(int32_t level);
    static bool IsCurrentLevelIsHurdle(int32_t level);
    // None when the level is missing, has no hurdle, or the table lacks its mission.
    static const Models::PerformerHurdleMission* GetHudleMissionFromLevel(int32_t level);
    // PROCEEDING without a record.
    static Models::PerformerHurdleMissionState GetHurdleMissionState(int32_t performerHurdleMissionID);
    static Models::PerformerHurdleMissionState GetHurdleMissionStateFromLevel(int32_t level);
    // The level's hurdle is in the table and the player's record of it is PROCEEDING; no record: false.
    static bool IsCurrentHurdleProceeding(int32_t level);
    // Whether the current level's hurdle is of the named kind ("CLEAR_GENERAL_LUNATIC",
    // "CLEAR_GENERAL_RISK"), whatever its state; false for a guest and any other key.
    static bool IsCurrentHurdleMissionProgress(std::string_view missionKey);
    // UNRECEIVED without a record.
    static Models::ReceiveState GetPerformerRewardState(int32_t performerLevelID);
    // A reached level without a reward record, or a reached hurdle whose record is REWARD.
    static bool IsAnyRewardCanRecieved();
    // Every released level has a reward record whose state is not 0.
    static bool IsAllRewardRecived();
    // A reached level rewards a track item whose reward is still unreceived.
    static bool IsFreeSongRewardRemaining();
    // The start row, then each released level in threshold order followed by its hurdle row when it has one.
    static std::vector<std::shared_ptr<PerforemrLevelScrollInfo>> GetPerformerLevelScrollInfoList();

    // The released levels, by threshold (stable for equal thresholds).
    static std::vector<const Models::PerformerLevel*> ReleasedLevels();
    static const Models::PerformerLevel* ReleasedLevel(int32_t level);
};

}  // namespace Tonvale
