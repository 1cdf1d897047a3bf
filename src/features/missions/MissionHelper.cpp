/*
 * Sends the player from a mission to the place where it can be worked on, and answers whether
 * mission rewards are waiting. MoveToMissions switches on the category, writes the settings some
 * categories need to UserConfigs, and then has the local helpers request the scene through
 * MissionLeaveFor. The alarm questions read Global::User() afresh on each call and keep nothing
 * between calls; without a user they answer false. The name functions only pass the category on to
 * Models as a plain integer.
 */
#include "features/missions/MissionHelper.h"

#include <memory>
#include <string>

#include "features/album/scene/SceneReziAlbum.h"
#include "features/course/SceneDarkMoon.h"
#include "features/missions/PopupMission2.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/songs/PlayListHelper.h"
#include "features/songs/PlayListTypes.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Track.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "models/missions/Mission.h"
#include "models/missions/MissionTitle.h"
#include "models/missions/UserBattlePassMission.h"
#include "models/missions/UserMission.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"
#include "models/shop/MembershipType.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Models::MissionCategory;
using VodiVoza::UI::SceneManager;

// The switch to a scene of the mission's place, then every popup closes.
template <class T>
void MissionLeaveFor(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
    // The pointer is moved because it is not used again; a caller that passes no argument hands
    // the scene a null one. The switch is requested before the popups close, so a popup that calls
    // this must not count on staying open afterwards.
    SceneManager::SceneTo<T>(std::move(parameters), VodiVoza::UI::SceneLoadingType::NONE, true);
    UI::PopupManager::CloseAllPopup();
}

void MissionToSongSelection() { MissionLeaveFor<UI::ScenePlayList>(); }

void MissionToTrack(int64_t trackID) {
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("trackID", trackID);
    MissionLeaveFor<UI::ScenePlayList>(bag);
}

void MissionToAlbum(int64_t albumID) {
    auto bag = VodiVoza::UI::SceneParameters::Create();
    // The album ID is narrowed to 32 bits before it is stored, while MissionToTrack stores its ID
    // as int64_t, so the two entries hold different integer types.
    bag->AddData("albumID", static_cast<int32_t>(albumID));
    MissionLeaveFor<UI::SceneReziAlbum>(bag);
}

// Settles song selection on one difficulty before it opens. The scene change is left to the
// caller, which makes it even when the mode is refused here.
void MissionPresetDifficulty(int64_t mode) {
    // The range is tested on the 64-bit value, before the narrowing cast, so a huge number cannot
    // wrap into a valid mode. Both ends count as valid: 0 and TrackMaxMode pass, while -1 logs and
    // leaves all five settings as they were.
    if (mode < 0 || mode > PlayListHelper::TrackMaxMode) {
        Log::Error("MissionHelper: difficulty {0} is no mode, song selection opens as it was", mode);
        return;
    }
    const auto difficulty = static_cast<int32_t>(mode);
    UserConfigs::PlayListDifficultyMode.SetValue(difficulty);
    // The thumb setting is derived from the same mode, so the two are written together to stay in
    // step.
    UserConfigs::PlayListThumb.SetValue(PlayListHelper::IsThumbByMode(difficulty));
    UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListMainCategoryType::ALL));
    UserConfigs::PlayListFilterKey.SetValue(std::string(CONSTANTS::ORUNA));
    UserConfigs::PlayListLastTrackID.SetValue(-1);
}

void MissionToFirstTrackOfPack(int64_t packID) {
    const auto user = Global::User();
    // FirstOf gives null when nothing matches, so an absent user and a pack without tracks end in
    // the same test below. When the pack has several tracks, the first in list order is taken.
    const Models::Track* track = user ? FirstOf(user->Tracks, [packID](const Models::Track& t) { return t.PackID == packID; }) : nullptr;
    if (track == nullptr) {
        Log::Error("MissionHelper: pack {0} has no track, song selection opens as it was", packID);
        MissionToSongSelection();
        return;
    }
    MissionToTrack(track->TrackID);
}

template <class List, class Predicate>
bool MissionAnyOf(const List& list, Predicate matches) {
    return FirstOf(list, matches) != nullptr;
}

// Joins two lists: the record knows the state, the mission knows the period, and MissionID ties
// them together.
bool IsMissionPeriodicAlarmOfType(Models::MissionType missionType) {
    const auto user = Global::User();
    // The record list can be absent although there is a user, so it is tested before it is
    // dereferenced.
    if (!user || !user->UserMissions()) return false;
    for (const Models::UserMission& record : *user->UserMissions()) {
        // The state is tested first, so the mission list is searched only for records that wait
        // for a reward.
        if (record.MissionState != Models::RewardState::REWARD) continue;
        const Models::Mission* mission =
            FirstOf(user->Missions, [&record](const Models::Mission& m) { return m.MissionID == record.MissionID; });
        if (mission != nullptr && mission->MissionType == missionType) return true;
    }
    return false;
}

}  // namespace

// The meaning of targetID depends on the category: an album ID, a track ID, a difficulty mode or a
// pack ID; the other categories ignore it. CLEAR_APPOINTED_SONG with 120, for example, opens song
// selection with trackID 120 in its parameters. Each handled case returns, so the log line after
// the switch is reached only by categories without a place.
void MissionHelper::MoveToMissions(MissionCategory missionCategory, int64_t targetID) {
    const auto value = static_cast<int32_t>(missionCategory);
    switch (missionCategory) {
        case MissionCategory::FREE_PLAY:
        case MissionCategory::ALL_COMBO_CLEAR:
        case MissionCategory::PLAY_ANYWHEAR:
        case MissionCategory::NOTE_COUNT:
        case MissionCategory::GET_ENERGY:
        case MissionCategory::GET_DARKMATTER:
        case MissionCategory::ACCUMULATE_EVENT_POINT:
        case MissionCategory::CLEAR_GENERAL_LUNATIC:
        case MissionCategory::CLEAR_GENERAL_RISK:
        case MissionCategory::CLEAR_GENERAL_NORMAL_OR_SHD_OVER:
        case MissionCategory::CLEAR_GENERAL_HARD_OR_SHDPLUS_OVER:
        case MissionCategory::CLEAR_GENERAL_HARDPLUS_OR_CHAOS_OVER:
        case MissionCategory::CLEAR_GENERAL_ABYSS_OR_COSMOS_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_B_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_A_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_AP_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_S_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_SP_OVER:
        case MissionCategory::CLEAR_GENERAL_RANK_SPP_OVER: MissionToSongSelection(); return;
        case MissionCategory::STAGEMODE:
        case MissionCategory::CONSUME_ENERGY:
        case MissionCategory::CONSUME_DARKMATTER:
        case MissionCategory::CONSUME_VEZIRADOVOVA:
        case MissionCategory::CLEAR_APPOINTED_ALBUM_COUNT: MissionToAlbum(targetID); return;
        case MissionCategory::DARKMOON: MissionLeaveFor<UI::SceneDarkMoon>(); return;
        case MissionCategory::CLEAR_APPOINTED_SONG: MissionToTrack(targetID); return;
        case MissionCategory::RANDOM_MIRROR:
            // The setting is written before the scene is requested, and it stays: nothing here
            // puts the earlier game mode back.
            UserConfigs::GameMode.SetValue(static_cast<int32_t>(Tonvale::GameMode::MIRROR));
            MissionToSongSelection();
            return;
        case MissionCategory::RISK_CLEAR:
            UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(Tonvale::RestrictionMode::RISK));
            MissionToSongSelection();
            return;
        case MissionCategory::ALL_PERFECT_CLEAR:
            UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(Tonvale::RestrictionMode::ALL_PERFECT));
            MissionToSongSelection();
            return;
        case MissionCategory::SAW_ADVERTISEMENT:
            UserConfigs::PlayListDifficultyMode.SetValue(0);
            // Category and filter key are written as a pair: AD_PLAY goes with CATEGORY_AD_PLAY
            // here, as ALL goes with ORUNA in MissionPresetDifficulty.
            UserConfigs::PlayListMainCategoryType.SetValue(static_cast<int32_t>(PlayListMainCategoryType::AD_PLAY));
            UserConfigs::PlayListFilterKey.SetValue(std::string(PlayListHelper::CATEGORY_AD_PLAY));
            UserConfigs::PlayListLastTrackID.SetValue(-1);
            MissionToSongSelection();
            return;
        case MissionCategory::CLEAR_APPOINTED_DIFFICULTY_COUNT:
            MissionPresetDifficulty(targetID);
            MissionToSongSelection();
            return;
        case MissionCategory::CLEAR_APPOINTED_PACK: MissionToFirstTrackOfPack(targetID); return;
        case MissionCategory::TEAMCOMPETITION_MISSION_CLEAR:
            // This case does not go through MissionLeaveFor, so the current scene stays and the
            // popups already open are not closed.
            UI::PopupManager::ShowPopup<UI::PopupMission2>(UI::PopupMission2Args(MissionTabType::TEAMCOMPETITIONEVENT), true,
                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            return;
        default: break;
    }
    Log::Error("MissionHelper: no place to go for missions of category {0}", Models::MissionCategoryName(value));
}

bool MissionHelper::IsMissionCanMoveToMissions(MissionCategory missionCategory) {
    // Categories are refused by name, so a newly added one counts as movable at once. It then
    // needs a case in MoveToMissions too, or the move ends in the log line, as it would for these
    // three.
    return missionCategory != MissionCategory::CLEAR_DAILY_MISSION && missionCategory != MissionCategory::CLEAR_WEEKLY_MISSION &&
           missionCategory != MissionCategory::GET_BATTLEPASSEXP;
}

Models::MissionType MissionHelper::GetmissionTypeFromMissionTabType(Tonvale::MissionTabType missionTabType) {
    switch (missionTabType) {
        case MissionTabType::DAILY: return Models::MissionType::DAILY;
        case MissionTabType::WEEKLY: return Models::MissionType::WEEKLY;
        case MissionTabType::BATTLEPASSMISSION:
        // Both tabs are answered with DAILY on purpose, without a log line; END and values outside
        // the enumeration reach the error below.
        case MissionTabType::TEAMCOMPETITIONEVENT: return Models::MissionType::DAILY;
        default: break;
    }
    Log::Error("MissionHelper: tab {0} lists no period", static_cast<int32_t>(missionTabType));
    return Models::MissionType::DAILY;
}

std::string MissionHelper::GetTargetNameFromMissionCategory(MissionCategory missionCategory, int64_t targetID) {
    return Models::MissionTargetName(static_cast<int32_t>(missionCategory), targetID);
}

std::string MissionHelper::GetActionNameFromMissionCategory(MissionCategory missionCategory) {
    return Models::MissionActionName(static_cast<int32_t>(missionCategory));
}

std::string MissionHelper::GetMissionCountNameFromMissionCategory(MissionCategory missionCategory) {
    return Models::MissionCountName(static_cast<int32_t>(missionCategory));
}

bool MissionHelper::IsLobbyMissionAlarmOn() {
    const auto user = Global::User();
    // The guest test is needed here because the periodic, battle-pass and team questions test only
    // for a user. Called on their own, they also answer for a guest's records.
    if (!user || user->IsGuest) return false;
    return IsAttendanceAlarmOn() || IsPeriodicMissionAlarmOn() || IsBattlePassMissionAlarmOn() || IsTeamCompetitionMissionAlarmOn();
}

bool MissionHelper::IsAttendanceAlarmOn() {
    const auto user = Global::User();
    if (!user || user->IsGuest) return false;
    return SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE) && !user->IsAttendanceReceived;
}

// Looks at the state alone and does not search for the mission. A waiting record whose MissionID
// is not in user->Missions therefore turns this alarm on while the daily and the weekly one stay
// off.
bool MissionHelper::IsPeriodicMissionAlarmOn() {
    const auto user = Global::User();
    return user && MissionAnyOf(user->UserMissions(), [](const Models::UserMission& r) { return r.MissionState == Models::RewardState::REWARD; });
}

bool MissionHelper::IsPeriodicDailyMissionAlarmOn() { return IsMissionPeriodicAlarmOfType(Models::MissionType::DAILY); }

bool MissionHelper::IsPeriodicWeeklyMissionAlarmOn() { return IsMissionPeriodicAlarmOfType(Models::MissionType::WEEKLY); }

bool MissionHelper::IsBattlePassMissionAlarmOn() {
    const auto user = Global::User();
    return user && MissionAnyOf(user->UserBattlePassMissions, [](const Models::UserBattlePassMission& r) {
               // Battle-pass records have a state enumeration of their own, so REWARD is taken
               // from there and not from RewardState.
               return r.State == Models::BattlePassUserMissionState::REWARD;
           });
}

bool MissionHelper::IsTeamCompetitionMissionAlarmOn() {
    const auto user = Global::User();
    return user && MissionAnyOf(user->UserTeamCompetitionEventMissions, [](const Models::UserTeamCompetitionEventMission& r) {
               return r.State == Models::RewardState::REWARD;
           });
}

}  // namespace Tonvale::Helper
