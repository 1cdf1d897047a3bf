#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "models/events/CompetitionTeamPointReward.h"

namespace Tonvale::Helper {

// Rules of the team competition over the current user. "My team" is the team the user chose
// (`UserTeamCompetitionEvent.SelectedTeamID`); without a team record there are no rewards.
class TeamCompetitionEventHelper {
public:
    // My team's next point reward: the smallest required points above my points; none when all are passed.
    static std::optional<Models::CompetitionTeamPointReward> GetNextCompetitionTeamPointReward();
    // My team's point rewards whose required points lie in [minPoint, maxPoint], ascending (equal
    // points keep the catalogue's order).
    static std::vector<Models::CompetitionTeamPointReward> GetTeamPointRewardListFromMinMax(int64_t minPoint,
                                                                                          int64_t maxPoint);
    // The current event's claim window: never for a guest or without an event; else the event is
    // released and now (UTC) lies between its open date and its reward end date, both included.
    static bool IsTeamCompetitionRewardEventReleased();
    // Whether the stored event state holds a claim of that point reward in state RECEIVED; false without one.
    static bool IsPointRewardReceived(int32_t competitionTeamPointRewardID);
    // The current event's play window: never for a guest or without an event; else the event is released
    // and now (UTC) lies between its open and close dates, both included.
    static bool IsTeamCompetitionEventReleased();
    // The event's play window is open and the user has no team record yet.
    static bool IsNeedTeamSelected();
    // Stand-in until the team competition lands: the per-user list of shown final results is not kept
    // yet, so no final result counts as shown.
    static bool IsEventFinalResultShown() { return false; }
    // One of my team's point rewards is reached by my team record's points and not received yet.
    static bool IsPointRewradsHasCanReceived();
    // The track is in one of my team's bonus packs or bonus tracks, or a favourite song of its bonus
    // character; false without a team.
    static bool IsBonusTrack(int64_t trackID);
    // I hold a super-bonus record of the track that has not expired.
    static bool IsSuperBonusTrack(int64_t trackID);
};

}  // namespace Tonvale::Helper
