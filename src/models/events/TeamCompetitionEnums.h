#pragma once

#include <cstdint>

namespace Tonvale::Models {

enum class TeamCompetitionEventState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

enum class CompetitionTeamMissionState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

enum class TeamCompetitionEventMissionState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

}  // namespace Tonvale::Models
