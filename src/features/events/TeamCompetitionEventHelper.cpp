#include "features/events/TeamCompetitionEventHelper.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

// My team's point rewards in catalogue order.
std::vector<Models::CompetitionTeamPointReward> MyTeamRewards() {
    const auto user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent || !user->CompetitionTeamPointRewards) return {};
    const int32_t team = user->UserTeamCompetitionEvent->SelectedTeamID;
    std::vector<Models::CompetitionTeamPointReward> rewards;
    for (const auto& reward : *user->CompetitionTeamPointRewards)
        if (reward.CompetitionTeamID == team) rewards.push_back(reward);
    return rewards;
}

// The current event is released for a signed-in player and now (UTC) lies between its open date and `end`.
bool IsCurrentEventOpenUntil(engine::DateTime Models::TeamCompetitionEvent::*end) {
    const auto user = Global::User();
    if (!user || user->IsGuest || !user->TeamCompetitionEvent) return false;
    const Models::TeamCompetitionEvent& event = *user->TeamCompetitionEvent;
    if (event.State != Models::TeamCompetitionEventState::RELEASED) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return event.OpenDate <= now && now <= event.*end;
}

}  // namespace

std::optional<Models::CompetitionTeamPointReward> TeamCompetitionEventHelper::GetNextCompetitionTeamPointReward() {
    const auto rewards = MyTeamRewards();
    if (rewards.empty()) return std::nullopt;
    const int64_t point = Global::User()->UserTeamCompetitionEvent->Point;
    const Models::CompetitionTeamPointReward* next = nullptr;
    for (const auto& reward : rewards)
        if (reward.RequiredPoint > point && (next == nullptr || reward.RequiredPoint < next->RequiredPoint)) next = &reward;
    if (next == nullptr) return std::nullopt;
    return *next;
}

std::vector<Models::CompetitionTeamPointReward> TeamCompetitionEventHelper::GetTeamPointRewardListFromMinMax(
    int64_t minPoint, int64_t maxPoint) {
    auto rewards = MyTeamRewards();
    std::erase_if(rewards, [&](const Models::CompetitionTeamPointReward& reward) {
        return reward.RequiredPoint < minPoint || reward.RequiredPoint > maxPoint;
    });
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
        return a.RequiredPoint < b.RequiredPoint;
    });
    return rewards;
}

bool TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased() {
    return IsCurrentEventOpenUntil(&Models::TeamCompetitionEvent::RewardEndDate);
}

bool TeamCompetitionEventHelper::IsPointRewardReceived(int32_t competitionTeamPointRewardID) {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEventInfo) return false;
    const auto& claims = user->TeamCompetitionEventInfo->UserCompetitionTeamPointRewards;
    return std::any_of(claims.begin(), claims.end(), [&](const Models::UserCompetitionTeamPointReward& claim) {
        return claim.CompetitionTeamPointRewardID == competitionTeamPointRewardID && claim.State == Models::ReceiveState::RECEIVED;
    });
}

bool TeamCompetitionEventHelper::IsTeamCompetitionEventReleased() {
    return IsCurrentEventOpenUntil(&Models::TeamCompetitionEvent::CloseDate);
}

bool TeamCompetitionEventHelper::IsNeedTeamSelected() {
    return IsTeamCompetitionEventReleased() && !Global::User()->UserTeamCompetitionEvent;
}

bool TeamCompetitionEventHelper::IsPointRewradsHasCanReceived() {
    const auto rewards = MyTeamRewards();
    if (rewards.empty()) return false;
    const int64_t point = Global::User()->UserTeamCompetitionEvent->Point;
    return std::any_of(rewards.begin(), rewards.end(), [&](const Models::CompetitionTeamPointReward& reward) {
        return reward.RequiredPoint <= point && !IsPointRewardReceived(reward.ID);
    });
}

bool TeamCompetitionEventHelper::IsBonusTrack(int64_t trackID) {
    const auto user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent) return false;
    const int32_t teamID = user->UserTeamCompetitionEvent->SelectedTeamID;
    const Models::CompetitionTeam* team =
        FirstOf(user->CompetitionTeams, [&](const Models::CompetitionTeam& t) { return t.ID == teamID; });
    if (team == nullptr) return false;
    const auto holds = [](const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (holds(team->BonusTrackIDs, trackID)) return true;
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
    if (track != nullptr && holds(team->BonusPackIDs, track->PackID)) return true;
    const Models::CharacterFavoriteSong* favourites = FirstOf(user->CharacterFavoriteSongs, [&](const Models::CharacterFavoriteSong& f) {
        return f.ID == team->BonusCharacterFavoriteSongID;
    });
    return favourites != nullptr && holds(favourites->TrackIDs, trackID);
}

bool TeamCompetitionEventHelper::IsSuperBonusTrack(int64_t trackID) {
    const auto user = Global::User();
    if (!user) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return FirstOf(user->UserSuperBonusTracks, [&](const Models::UserSuperBonusTrack& bonus) {
               return bonus.TrackID == trackID && now < bonus.ExpireDate;
           }) != nullptr;
}

}  // namespace Tonvale::Helper
