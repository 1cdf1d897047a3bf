#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/events/CompetitionTeam.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/events/TeamCompetitionEnums.h"

namespace Tonvale::Helper {

// Rules of the team competition over the current user. "My team" is the team the user chose
// (`UserTeamCompetitionEvent.SelectedTeamID`), "my points" that record's `Point`; without a team record
// there are no rewards. The event's dates are compared with now (UTC); nothing is kept but the two
// per-user settings of the result days shown and the final results shown.
class TeamCompetitionEventHelper {
public:
    // The dialogue word of each symbol state, in the order of CompetitionTeamSymbolState.
    static constexpr std::string_view SELECT_ITEM = "select_team";
    static constexpr std::string_view DEFAULT = "default";
    static constexpr std::string_view SUPERIORITY = "superiority";
    static constexpr std::string_view INFERITY = "inferiority";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view DEFEAT = "defeat";

    // ---- Windows ----
    // The play window: never for a guest or without an event; else the event is released and now lies
    // between its open and close dates, both included.
    static bool IsTeamCompetitionEventReleased();
    // The claim window: the same up to the reward end date.
    static bool IsTeamCompetitionRewardEventReleased();
    // Now is strictly after the date from which both teams' rankings show; false without an event.
    static bool IsTeamCompetitionShowOtherRank();
    // The play window is open for a signed-in player without a team record.
    static bool IsNeedTeamSelected();
    // The remaining seconds of the first event mission (in list order) that has some left; 0 without one.
    static double GetTeamCompetitionEventMissionRemainTime();
    // The period text: the play period during the play window, else the claim period, in local time.
    static std::string GetEventDateString();

    // ---- Teams ----
    // TEAM_1 without a team record or with the event's first team chosen; TEAM_2 otherwise.
    static Models::CompetitionTeamType GetMyTeamType();
    static Models::CompetitionTeamType GetTeamTypeFromTeamID(int32_t teamID);
    // None without a team record or when the catalogue lacks the team.
    static std::optional<Models::CompetitionTeam> GetMyTeam();
    // The event's other team: the second when I chose the first, else the first.
    static std::optional<Models::CompetitionTeam> GetOpposingTeam();
    // My team leads the latest result (the winner, once it is final); false without one.
    static bool IsMyTeamWin();
    // The localised name of the team's symbol character; empty for a team not in the catalogue.
    static std::string GetTeamCharacterNameFromTeamType(Models::CompetitionTeamType type);
    static std::string GetTeamCharacterNameFromTeamID(int32_t teamID);
    // Every text key that contains "teamcompetition.<team key>.<state's word>", in table order.
    static std::vector<std::string> GetSymbolCharacterDialogue(int32_t teamID, Models::CompetitionTeamSymbolState state);

    // ---- Point rewards (my team's only) ----
    // One of them needs more than my points.
    static bool IsNextRewardAvailability();
    // The smallest threshold above my points (equal thresholds: the first in catalogue order); none
    // when every threshold is reached.
    static std::optional<Models::CompetitionTeamPointReward> GetNextCompetitionTeamPointReward();
    // Those whose threshold lies in [minPoint, maxPoint], ascending; equal thresholds in catalogue order.
    static std::vector<Models::CompetitionTeamPointReward> GetTeamPointRewardListFromMinMax(int64_t minPoint,
                                                                                          int64_t maxPoint);
    // The event information holds a claim of that reward in state RECEIVED; false without one.
    static bool IsPointRewardReceived(int32_t competitionTeamPointRewardID);
    // One of them is reached by my points and not received; false without a team record or event information.
    static bool IsPointRewradsHasCanReceived();

    // ---- Results shown, kept per account: each account on the device keeps its own ----
    // My team record and a result exist, and the result's day is past the day last shown.
    static bool IsNeedShowResultAnimation();
    // The result day last shown of the current event; 0 when none was saved for the signed-in user.
    static int32_t GetEventUserDay();
    static void SaveEventUserDay(int32_t day);
    // The current event's final result was shown to the signed-in user.
    static bool IsEventFinalResultShown();
    static void SaveEventFinalResultKey();

    // ---- Bonus tracks ----
    // The first unreceived super-bonus record of the track decides: true until its expiry.
    static bool IsSuperBonusTrack(int64_t trackID);
    // For my team: a released track of one of its bonus packs, one of its bonus tracks, or a favourite
    // song of its bonus character; false without a team.
    static bool IsBonusTrack(int64_t trackID);
    // A membership pack's track is open with that membership's benefit; any other as the track unlocks.
    static bool IsBonusTrackUnlock(int64_t trackID);
};

}  // namespace Tonvale::Helper
