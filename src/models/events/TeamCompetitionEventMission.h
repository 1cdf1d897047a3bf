#pragma once

#include <cstdint>
#include <string>

#include "models/events/TeamCompetitionEnums.h"
#include "models/missions/MissionCategory.h"

namespace Tonvale::Models {

class JsonReader;

// A mission of the player in the team competition; clearing it grants event points.
class TeamCompetitionEventMission {
public:
    explicit TeamCompetitionEventMission(const JsonReader& node);

    // "{0} {1} {2}" of the target, the action and the goal with its count word.
    std::string Title() const;

    int32_t ID = 0;
    TeamCompetitionEventMissionState State = TeamCompetitionEventMissionState::UNRELEASED;
    Models::MissionCategory MissionCategory = Models::MissionCategory::FREE_PLAY;
    int32_t Goal = 0;
    int64_t TargetID = 0;
    int32_t RewardPoint = 0;
};

}  // namespace Tonvale::Models
