#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/events/TeamCompetitionEnums.h"
#include "models/items/RewardItem.h"
#include "models/missions/MissionCategory.h"

namespace Tonvale::Models {

class JsonReader;

// A mission of one team.
class CompetitionTeamMission {
public:
    explicit CompetitionTeamMission(const JsonReader& node);

    // "{0} {1} {2}" of the target, the action and the goal with its count word.
    std::string Title() const;

    int32_t ID = 0;
    CompetitionTeamMissionState State = CompetitionTeamMissionState::UNRELEASED;
    Models::MissionCategory MissionCategory = Models::MissionCategory::FREE_PLAY;
    int32_t Goal = 0;
    int64_t TargetID = 0;
    std::vector<RewardItem> RewardItems;
    int32_t Order = 0;
    int32_t CompetitionTeamID = 0;
};

}  // namespace Tonvale::Models
