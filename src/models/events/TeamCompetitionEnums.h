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

// The two teams of the event: TEAM_1 is the event's `CompetitionTeam1ID`.
enum class CompetitionTeamType : int32_t {
    TEAM_1 = 0,
    TEAM_2 = 1,
};

// What a team's symbol character is saying.
enum class CompetitionTeamSymbolState : int32_t {
    SELECT_TEAM = 0,
    DEFAULT = 1,
    SUPERIORITY = 2,
    INFERITY = 3,
    WIN = 4,
    DEFEAT = 5,
};

// Which side of the event background is lit.
enum class TeamCompetitionBackgroundType : int32_t {
    BOTH = 0,
    TEAM_1 = 1,
    TEAM_2 = 2,
};

}  // namespace Tonvale::Models
