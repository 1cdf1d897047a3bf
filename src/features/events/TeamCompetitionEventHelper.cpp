/*
 * Answers questions about the current team competition by reading the signed-in user's record, its
 * event tables and the UTC clock at call time. Small private helpers pick out my team's rewards,
 * my points and a team by ID, and the public methods combine these and turn missing data into
 * false, 0, empty or none instead of failing. The only state written is two per-account settings
 * in JSON, one mapping event keys to the last result day shown and one listing the events whose
 * final result was shown. For both, the loader and the saver must agree on the JSON shape, and a
 * stored value of another shape is read as nothing saved.
 */
#include "features/events/TeamCompetitionEventHelper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "features/characters/CharacterHelper.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/CharacterFavoriteSong.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"
#include "platform/JsonText.h"

namespace Tonvale::Helper {

namespace {

using Models::CompetitionTeamPointReward;

// My team's point rewards in catalogue order.
std::vector<CompetitionTeamPointReward> MyTeamRewards() {
    const auto user = Global::User();
    // Without a team record there is no chosen team to filter by, so the list is empty, and the
    // reward queries built on it answer false, none or empty.
    if (!user || !user->UserTeamCompetitionEvent || !user->CompetitionTeamPointRewards) return {};
    const int32_t team = user->UserTeamCompetitionEvent->SelectedTeamID;
    std::vector<CompetitionTeamPointReward> rewards;
    for (const auto& reward : *user->CompetitionTeamPointRewards)
        if (reward.CompetitionTeamID == team) rewards.push_back(reward);
    return rewards;
}

// Gives 0 both for a player with no points and for one without a team record, so a caller that has
// to tell these apart must check the record itself.
int64_t MyPoints() {
    const auto user = Global::User();
    return user && user->UserTeamCompetitionEvent ? user->UserTeamCompetitionEvent->Point : 0;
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

// Hands out a copy, so the result does not depend on the user's team list staying in place after
// the call.
std::optional<Models::CompetitionTeam> TeamOf(int32_t teamID) {
    const auto user = Global::User();
    if (!user) return std::nullopt;
    const Models::CompetitionTeam* team =
        FirstOf(user->CompetitionTeams, [&](const Models::CompetitionTeam& t) { return t.ID == teamID; });
    if (team == nullptr) return std::nullopt;
    return *team;
}

bool Holds(const std::vector<int64_t>& ids, int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// ---- The per-account settings: each account on the device keeps its own entry ----

std::string UserToken() {
    // The ID as text is what ties a settings entry to its account. It is empty when nobody is
    // signed in, which is why the load and save helpers below test for a user first.
    const auto user = Global::User();
    return user ? engine::Format("{0}", user->ID) : std::string();
}

// The signed-in account's JSON under the setting; none when it holds nothing of this account or no JSON.
std::optional<nlohmann::json> LoadUserEntry(const UserConfig::UserConfigString& entry) {
    if (!Global::User() || !UserConfigs::CheckData(entry, UserToken())) return std::nullopt;
    const auto text = UserConfigs::GetData(entry, UserToken());
    if (!text) return std::nullopt;
    // With the exceptions flag off, malformed text gives a discarded value instead of throwing, so
    // a damaged setting counts as absent and the next save replaces it.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

void SaveUserEntry(UserConfig::UserConfigString& entry, const nlohmann::json& value) {
    if (!Global::User()) return;
    UserConfigs::SaveData(entry, UserToken(), platform::JsonText::Write(value));
}

// This key identifies the event in both settings, so progress saved for one event does not count
// for the next one with a different key.
std::string CurrentEventKey() {
    const auto user = Global::User();
    return user && user->TeamCompetitionEvent ? user->TeamCompetitionEvent->EventKey : std::string();
}

std::string_view StateWord(Models::CompetitionTeamSymbolState state) {
    using S = Models::CompetitionTeamSymbolState;
    using H = TeamCompetitionEventHelper;
    // The switch has no default, so a compiler with switch warnings on can point out a newly added
    // state that has no word yet. The empty return below it serves only values outside the listed
    // states.
    switch (state) {
        case S::SELECT_TEAM: return H::SELECT_ITEM;
        case S::DEFAULT: return H::DEFAULT;
        case S::SUPERIORITY: return H::SUPERIORITY;
        case S::INFERITY: return H::INFERITY;
        case S::WIN: return H::WIN;
        case S::DEFEAT: return H::DEFEAT;
    }
    return {};
}

}  // namespace

// ---- Windows ----

bool TeamCompetitionEventHelper::IsTeamCompetitionEventReleased() {
    return IsCurrentEventOpenUntil(&Models::TeamCompetitionEvent::CloseDate);
}

bool TeamCompetitionEventHelper::IsTeamCompetitionRewardEventReleased() {
    return IsCurrentEventOpenUntil(&Models::TeamCompetitionEvent::RewardEndDate);
}

bool TeamCompetitionEventHelper::IsTeamCompetitionShowOtherRank() {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEvent) return false;
    // The raw UTC date is compared here, as in the window checks. Conversion to local time happens
    // only for the text in GetEventDateString.
    return engine::Clock::UtcNow() > user->TeamCompetitionEvent->BothPointRankingShowDate;
}

bool TeamCompetitionEventHelper::IsNeedTeamSelected() {
    // Global::User() is dereferenced without its own test because the first operand is true only
    // for a signed-in player with an event. Swapping the operands would lose that protection.
    return IsTeamCompetitionEventReleased() && !Global::User()->UserTeamCompetitionEvent;
}

double TeamCompetitionEventHelper::GetTeamCompetitionEventMissionRemainTime() {
    const auto user = Global::User();
    if (!user) return 0;
    const Models::UserTeamCompetitionEventMission* mission = FirstOf(
        user->UserTeamCompetitionEventMissions, [](const Models::UserTeamCompetitionEventMission& m) { return m.RemainingTime > 0; });
    return mission == nullptr ? 0 : mission->RemainingTime;
}

std::string TeamCompetitionEventHelper::GetEventDateString() {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEvent) return {};
    const Models::TeamCompetitionEvent& event = *user->TeamCompetitionEvent;
    // Anything outside the play window takes the other branch, so a guest, or a player looking
    // before the open date, also gets the claim period.
    const bool playing = IsTeamCompetitionEventReleased();
    const engine::DateTime from = (playing ? event.OpenDate : event.CloseDate).ToLocalTime();
    const engine::DateTime to = (playing ? event.CloseDate : event.RewardEndDate).ToLocalTime();
    // D2 pads month, day, hour and minute to two digits: 5 March 2030, 9:07 becomes "2030.03.05
    // 09:07". The finished period is then passed as the argument of the localised sentence.
    const std::string period = engine::Format("{0}.{1:D2}.{2:D2} {3:D2}:{4:D2} ~ {5}.{6:D2}.{7:D2} {8:D2}:{9:D2}", from.Year(),
                                              from.Month(), from.Day(), from.Hour(), from.Minute(), to.Year(), to.Month(),
                                              to.Day(), to.Hour(), to.Minute());
    return L::Get(playing ? "popup.teamcompetitionevent.eventdate" : "popup.teamcompetitionevent.rewarddate", period);
}

// ---- Teams ----

Models::CompetitionTeamType TeamCompetitionEventHelper::GetMyTeamType() {
    const auto user = Global::User();
    // The missing record is handled here because the lookup by ID has a different fallback: it
    // answers TEAM_2 for whatever is not the event's first team, including when there is no event.
    if (!user || !user->UserTeamCompetitionEvent) return Models::CompetitionTeamType::TEAM_1;
    return GetTeamTypeFromTeamID(user->UserTeamCompetitionEvent->SelectedTeamID);
}

Models::CompetitionTeamType TeamCompetitionEventHelper::GetTeamTypeFromTeamID(int32_t teamID) {
    const auto user = Global::User();
    const bool first = user && user->TeamCompetitionEvent && teamID == user->TeamCompetitionEvent->CompetitionTeam1ID;
    return first ? Models::CompetitionTeamType::TEAM_1 : Models::CompetitionTeamType::TEAM_2;
}

std::optional<Models::CompetitionTeam> TeamCompetitionEventHelper::GetMyTeam() {
    const auto user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent) return std::nullopt;
    return TeamOf(user->UserTeamCompetitionEvent->SelectedTeamID);
}

std::optional<Models::CompetitionTeam> TeamCompetitionEventHelper::GetOpposingTeam() {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEvent) return std::nullopt;
    const Models::TeamCompetitionEvent& event = *user->TeamCompetitionEvent;
    // Without a team record choseFirst is false, so the event's first team is returned even though
    // the player has no team to oppose.
    const bool choseFirst = user->UserTeamCompetitionEvent && user->UserTeamCompetitionEvent->SelectedTeamID == event.CompetitionTeam1ID;
    return TeamOf(choseFirst ? event.CompetitionTeam2ID : event.CompetitionTeam1ID);
}

bool TeamCompetitionEventHelper::IsMyTeamWin() {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEventInfo || !user->TeamCompetitionEventInfo->TeamCompetitionEventResult) return false;
    const auto team = GetMyTeam();
    return team && team->ID == user->TeamCompetitionEventInfo->TeamCompetitionEventResult->SuperiorityTeamID;
}

std::string TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamType(Models::CompetitionTeamType type) {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEvent) return {};
    const Models::TeamCompetitionEvent& event = *user->TeamCompetitionEvent;
    // The event's ID is resolved first and the work left to the ID overload, so both overloads
    // give the same name for the same team.
    return GetTeamCharacterNameFromTeamID(type == Models::CompetitionTeamType::TEAM_1 ? event.CompetitionTeam1ID
                                                                                      : event.CompetitionTeam2ID);
}

std::string TeamCompetitionEventHelper::GetTeamCharacterNameFromTeamID(int32_t teamID) {
    const auto team = TeamOf(teamID);
    return team ? CharacterHelper::GetCharacterNameFromCharacterKey(team->SymbolItemKey) : std::string();
}

std::vector<std::string> TeamCompetitionEventHelper::GetSymbolCharacterDialogue(int32_t teamID,
                                                                                Models::CompetitionTeamSymbolState state) {
    const auto team = TeamOf(teamID);
    const std::string teamKey = team ? team->TeamKey : std::string();
    // A team missing from the catalogue leaves the middle part of the key empty; the lookup is
    // still made and decides what comes back.
    return L::GetKeyList(engine::Format("teamcompetition.{0}.{1}", teamKey, StateWord(state)));
}

// ---- Point rewards ----

bool TeamCompetitionEventHelper::IsNextRewardAvailability() {
    const int64_t point = MyPoints();
    const auto rewards = MyTeamRewards();
    // The comparison is strict: a reward needing exactly my points is already reached and does not
    // count as a next one.
    return std::any_of(rewards.begin(), rewards.end(), [&](const CompetitionTeamPointReward& r) { return r.RequiredPoint > point; });
}

std::optional<CompetitionTeamPointReward> TeamCompetitionEventHelper::GetNextCompetitionTeamPointReward() {
    const auto rewards = MyTeamRewards();
    const int64_t point = MyPoints();
    const CompetitionTeamPointReward* next = nullptr;
    // The list is in catalogue order, not sorted by threshold, so the whole of it is scanned for
    // the minimum. With 300 points and thresholds 500, 100, 300 and 400, first 500 is kept, 100
    // and 300 are passed over as reached, and 400 then replaces 500. The strict `<` keeps the
    // earlier of two equal thresholds.
    for (const auto& reward : rewards)
        if (reward.RequiredPoint > point && (next == nullptr || reward.RequiredPoint < next->RequiredPoint)) next = &reward;
    if (next == nullptr) return std::nullopt;
    // Returned by value because `next` points into the local vector, which is gone once the method
    // ends.
    return *next;
}

std::vector<CompetitionTeamPointReward> TeamCompetitionEventHelper::GetTeamPointRewardListFromMinMax(int64_t minPoint,
                                                                                                   int64_t maxPoint) {
    auto rewards = MyTeamRewards();
    // Both bounds are kept: for 100 to 300, thresholds of 100 and 300 stay and 301 goes. A minimum
    // above the maximum removes everything.
    std::erase_if(rewards, [&](const CompetitionTeamPointReward& reward) {
        return reward.RequiredPoint < minPoint || reward.RequiredPoint > maxPoint;
    });
    // The stable sort is what leaves equal thresholds in catalogue order; std::sort would not
    // guarantee it.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.RequiredPoint < b.RequiredPoint; });
    return rewards;
}

bool TeamCompetitionEventHelper::IsPointRewardReceived(int32_t competitionTeamPointRewardID) {
    const auto user = Global::User();
    if (!user || !user->TeamCompetitionEventInfo) return false;
    const auto& claims = user->TeamCompetitionEventInfo->UserCompetitionTeamPointRewards;
    const auto claim = std::find_if(claims.begin(), claims.end(), [&](const Models::UserCompetitionTeamPointReward& c) {
        return c.CompetitionTeamPointRewardID == competitionTeamPointRewardID;
    });
    // A claim record alone is not enough, since its state may be something other than RECEIVED.
    // The first record with this ID decides.
    return claim != claims.end() && claim->State == Models::ReceiveState::RECEIVED;
}

bool TeamCompetitionEventHelper::IsPointRewradsHasCanReceived() {
    const auto user = Global::User();
    // The event information is required up front because IsPointRewardReceived answers false
    // without it, which would make every reached reward look claimable.
    if (!user || !user->UserTeamCompetitionEvent || !user->TeamCompetitionEventInfo) return false;
    const int64_t point = MyPoints();
    const auto rewards = MyTeamRewards();
    return std::any_of(rewards.begin(), rewards.end(), [&](const CompetitionTeamPointReward& reward) {
        // Uses `<=`, the counterpart of the strict `>` in the next-reward methods. At 300 points a
        // threshold of 300 can be claimed, and the next reward is the first one above it.
        return reward.RequiredPoint <= point && !IsPointRewardReceived(reward.ID);
    });
}

// ---- Results shown ----

bool TeamCompetitionEventHelper::IsNeedShowResultAnimation() {
    const auto user = Global::User();
    if (!user || !user->UserTeamCompetitionEvent || !user->TeamCompetitionEventInfo ||
        !user->TeamCompetitionEventInfo->TeamCompetitionEventResult)
        return false;
    // An unsaved day reads as 0, so a result of day 1 is due on the first visit. After
    // SaveEventUserDay(1) the test is 1 < 1 and stays false until a result of day 2 arrives.
    return GetEventUserDay() < user->TeamCompetitionEventInfo->TeamCompetitionEventResult->Day;
}

int32_t TeamCompetitionEventHelper::GetEventUserDay() {
    if (!Global::User()) return 0;
    const auto days = LoadUserEntry(UserConfigs::TeamCompetitionDay);
    if (!days || !days->is_object()) return 0;
    const auto found = days->find(CurrentEventKey());
    // The type is checked before the conversion, so an entry that is not an integer reads as 0,
    // like a missing one.
    return found != days->end() && found->is_number_integer() ? found->get<int32_t>() : 0;
}

// Loads the whole object, changes the current event's entry and writes everything back, so the
// days of other events survive. The given day replaces the old one even if it is smaller.
void TeamCompetitionEventHelper::SaveEventUserDay(int32_t day) {
    auto days = LoadUserEntry(UserConfigs::TeamCompetitionDay).value_or(nlohmann::json::object());
    // Indexing an array, string or number by key would throw, so a stored value of the wrong shape
    // is replaced by an empty object.
    if (!days.is_object()) days = nlohmann::json::object();
    days[CurrentEventKey()] = day;
    SaveUserEntry(UserConfigs::TeamCompetitionDay, days);
}

bool TeamCompetitionEventHelper::IsEventFinalResultShown() {
    const auto shown = LoadUserEntry(UserConfigs::TeamCompetitionResult);
    if (!shown || !shown->is_array()) return false;
    const std::string key = CurrentEventKey();
    // The string test comes first because get<std::string>() throws on an element of another type.
    return std::any_of(shown->begin(), shown->end(), [&](const nlohmann::json& k) { return k.is_string() && k.get<std::string>() == key; });
}

void TeamCompetitionEventHelper::SaveEventFinalResultKey() {
    auto shown = LoadUserEntry(UserConfigs::TeamCompetitionResult).value_or(nlohmann::json::array());
    if (!shown.is_array()) shown = nlohmann::json::array();
    // The key is appended without looking for an earlier copy. A second call for the same event
    // lengthens the list but does not change what IsEventFinalResultShown answers.
    shown.push_back(CurrentEventKey());
    SaveUserEntry(UserConfigs::TeamCompetitionResult, shown);
}

// ---- Bonus tracks ----

bool TeamCompetitionEventHelper::IsSuperBonusTrack(int64_t trackID) {
    const auto user = Global::User();
    if (!user || !user->UserSuperBonusTracks) return false;
    // State and track are tested together, so a received record of the same track is skipped
    // instead of hiding a later unreceived one. If the record found has expired, later ones are
    // not consulted.
    const Models::UserSuperBonusTrack* bonus = FirstOf(user->UserSuperBonusTracks, [&](const Models::UserSuperBonusTrack& b) {
        return b.State == Models::SuperBonusState::UNRECEIVED && b.TrackID == trackID;
    });
    return bonus != nullptr && engine::Clock::UtcNow() < bonus->ExpireDate;
}

bool TeamCompetitionEventHelper::IsBonusTrack(int64_t trackID) {
    const auto user = Global::User();
    if (!user) return false;
    const auto team = GetMyTeam();
    if (!team) return false;
    // A pack counts only for its released tracks.
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID && t.IsRelease(); });
    if (track != nullptr && Holds(team->BonusPackIDs, track->PackID)) return true;
    if (Holds(team->BonusTrackIDs, trackID)) return true;
    const Models::CharacterFavoriteSong* favourites = FirstOf(
        user->CharacterFavoriteSongs, [&](const Models::CharacterFavoriteSong& f) { return f.ID == team->BonusCharacterFavoriteSongID; });
    return favourites != nullptr && Holds(favourites->TrackIDs, trackID);
}

// Does not check whether the track is a bonus track; it only tells whether the player may play it.
bool TeamCompetitionEventHelper::IsBonusTrackUnlock(int64_t trackID) {
    const auto user = Global::User();
    if (!user) return false;
    const Models::Track* track = FirstOf(user->Tracks, [&](const Models::Track& t) { return t.TrackID == trackID; });
    const Models::Pack* pack =
        track == nullptr ? nullptr : FirstOf(user->Packs, [&](const Models::Pack& p) { return p.PackID == track->PackID; });
    // The item key is optional, so its presence is tested here before it is dereferenced below.
    if (pack != nullptr && pack->PackCategory == Models::PackCategory::SUBSCRIPTION && pack->PackItemKey) {
        using Models::MembershipType;
        if (*pack->PackItemKey == "pack.basic" && SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::BASIC))
            return true;
        if (*pack->PackItemKey == "pack.vovire" && SubscriptionHelper::IsMembershipBenefitFromMembershipType(MembershipType::VOVIRE))
            return true;
    }
    // Also reached for a subscription pack when the matching membership benefit is missing, so a
    // track unlocked in some other way stays playable.
    return user->GetTrackUnlock(trackID);
}

}  // namespace Tonvale::Helper
