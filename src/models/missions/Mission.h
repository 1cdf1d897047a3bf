#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/catalogue/StateType.h"
#include "models/items/RewardItem.h"
#include "models/missions/MissionCategory.h"
#include "models/missions/MissionType.h"

namespace Tonvale::Models {

class JsonReader;

// A daily, weekly or main mission of the catalogue.
class Mission {
public:
    explicit Mission(const JsonReader& node);

    // Target, action and goal with its count word; run together for the languages written without
    // spaces (jp, zh-chs, zh-cht).
    std::string Title() const;
    // "mission.action.{0}" with the category for 8 to 15, else with 0.
    std::string ActionName() const;
    // Empty for 8 to 15; the track's title for CLEAR_APPOINTED_SONG ("err" without one); else
    // "mission.target.{0}" with the category.
    std::string TargetName() const;

    int64_t MissionID = 0;
    StateType State = StateType::UNRELEASED;
    Models::MissionType MissionType = Models::MissionType::DAILY;
    Models::MissionCategory MissionCategory = Models::MissionCategory::FREE_PLAY;
    int32_t Goal = 0;
    // The target track of CLEAR_APPOINTED_SONG.
    int64_t TrackID = 0;
    std::vector<RewardItem> RewardItems;
};

}  // namespace Tonvale::Models
