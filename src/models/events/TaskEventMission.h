#pragma once

#include <cstdint>
#include <string>

#include "models/events/TaskEventEnums.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// A mission of a task event: daily, accumulating or special by its two flags.
class TaskEventMission {
public:
    explicit TaskEventMission(const JsonReader& node);

    // DAILY for a daily renewed mission, SPECAIL for a special one, ACCUMULATE for neither and NONE for both.
    TaskEventMissionType MissionType() const;

    int32_t ID = 0;
    // The key the user's progress record refers to.
    std::string Key;
    bool IsDailyRenew = false;
    bool IsSpecial = false;
    TaskEventMissionState State = TaskEventMissionState::UNRELEASED;
    int32_t Order = 0;
    TaskEventMissionCategory MissionCategory = TaskEventMissionCategory::FREE_PLAY;
    std::string TargetItemKey;
    int32_t Goal = 0;
    // Without a key when "rewardItemKey" is not sent.
    Models::RewardItem RewardItem;
    int32_t TaskEventID = 0;
};

}  // namespace Tonvale::Models
