/*
 * Works out what a task event means for the current player: whether it runs, how far its gauge and
 * missions are, which rewards can be taken, and where a mission's shortcut leads. Each query takes
 * the User afresh from Global and joins catalogue entries with the player's own records by key or
 * id. Reward states build on the gauge value, which is the held amount of an ordinary item. A
 * missing user, entry or record gives a neutral answer such as 0, null or an empty text. The
 * shortcut is the part that acts: it may write a play setting, switches scenes and closes popups,
 * or hands over to the item route.
 */
#include "features/events/TaskEventHelper.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Clock.h"
#include "features/course/SceneDarkMoon.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/songs/ScenePlayList.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/TaskEvent.h"
#include "models/events/TaskEventMission.h"
#include "models/events/TaskEventRenewedMissionCycle.h"
#include "models/events/TaskEventReward.h"
#include "models/events/UserTaskEventMission.h"
#include "models/events/UserTaskEventReward.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/play/GameMode.h"
#include "models/play/RestrictionMode.h"
#include "net/User.h"

namespace Tonvale::Helper {

namespace {

using Category = Models::TaskEventMissionCategory;
using VodiVoza::UI::SceneManager;

// Serves both as the mission key to compare with and as the tail of that mission's text key.
constexpr std::string_view INTERACTION_BANNER_KEY = "skyhollow.interactioncheckbanner";

// Gives the error line a readable name beside the number. The switch has no default, so a compiler
// can warn when a new category is not listed; a value outside the list yields an empty name.
std::string_view CategoryName(Category category) {
    switch (category) {
        case Category::FREE_PLAY: return "FREE_PLAY";
        case Category::ABYSS_COSMOS: return "ABYSS_COSMOS";
        case Category::DAILY_MISSION_TRACK: return "DAILY_MISSION_TRACK";
        case Category::RANDOM_MIRROR: return "RANDOM_MIRROR";
        case Category::ALL_COMBO_CLEAR: return "ALL_COMBO_CLEAR";
        case Category::RISK_CLEAR: return "RISK_CLEAR";
        case Category::NOTE_COUNT: return "NOTE_COUNT";
        case Category::GET_ENERGY: return "GET_ENERGY";
        case Category::GET_DARKMATTER: return "GET_DARKMATTER";
        case Category::USE_ENERGY: return "USE_ENERGY";
        case Category::CLEAR_DAILY_MISSION: return "CLEAR_DAILY_MISSION";
        case Category::CONSUME_DARKMATTER: return "CONSUME_DARKMATTER";
        case Category::CONSUME_VEZIRADOVOVA: return "CONSUME_VEZIRADOVOVA";
        case Category::ACCESS: return "ACCESS";
        case Category::OWN_PACK: return "OWN_PACK";
        case Category::GET_MONEY: return "GET_MONEY";
        case Category::USE_MONEY: return "USE_MONEY";
        case Category::CLEAR_CERTAIN_TRACK: return "CLEAR_CERTAIN_TRACK";
        case Category::CLEAR_DARKAREA_WITH_PACK: return "CLEAR_DARKAREA_WITH_PACK";
        case Category::SET_BACKGROUND: return "SET_BACKGROUND";
        case Category::CLEAR_WITH_CHARACTER: return "CLEAR_WITH_CHARACTER";
        case Category::INTERRECTION: return "INTERRECTION";
    }
    return "";
}

// The result points into the user's own list, so the caller must keep its shared_ptr to the User
// for as long as it uses the entry. The two lookups below follow the same rule.
const Models::Track* TrackOfKey(const User* user, const std::string& key) {
    if (!user) return nullptr;
    return FirstOf(user->Tracks, [&](const Models::Track& track) { return track.TrackItemKey == key; });
}

const Models::Pack* PackOfKey(const User* user, const std::string& key) {
    if (!user) return nullptr;
    // A pack may have no item key; the first test skips such a pack before the optional is read.
    return FirstOf(user->Packs, [&](const Models::Pack& pack) { return pack.PackItemKey && *pack.PackItemKey == key; });
}

const Models::Item* ItemOfKey(const User* user, const std::string& key) {
    if (!user) return nullptr;
    return FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == key; });
}

// Texts that name a catalogue entry are empty when the catalogue lacks it.
std::string TrackText(const User* user, std::string_view textKey, const Models::TaskEventMission& mission) {
    const Models::Track* track = TrackOfKey(user, mission.TargetItemKey);
    return track ? L::Get(textKey, track->Title, mission.Goal) : std::string();
}

// withGoal decides whether the goal is passed as a second argument, and must fit the placeholders
// of the text: owning a pack names just the pack, clearing with it also names a count.
std::string PackText(const User* user, std::string_view textKey, const Models::TaskEventMission& mission, bool withGoal) {
    const Models::Pack* pack = PackOfKey(user, mission.TargetItemKey);
    if (!pack) return {};
    return withGoal ? L::Get(textKey, pack->Title(), mission.Goal) : L::Get(textKey, pack->Title());
}

std::string ItemText(const User* user, std::string_view textKey, const Models::TaskEventMission& mission, bool withGoal) {
    const Models::Item* item = ItemOfKey(user, mission.TargetItemKey);
    if (!item) return {};
    return withGoal ? L::Get(textKey, item->Name(), mission.Goal) : L::Get(textKey, item->Name());
}

// The scene switch of a shortcut, then every popup closes.
void LeaveToPlayList(std::shared_ptr<const VodiVoza::UI::ISceneParameters> parameters = nullptr) {
    SceneManager::SceneTo<UI::ScenePlayList>(std::move(parameters), VodiVoza::UI::SceneLoadingType::NONE, true);
    UI::PopupManager::CloseAllPopup();
}

}  // namespace

bool TaskEventHelper::IsTaskEventReleased(const Models::TaskEvent& taskEvent) {
    if (taskEvent.State != Models::EventMissionState::RELEASED) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    return taskEvent.OpenDate <= now && now <= taskEvent.CloseDate;
}

// Follows the event's GaugeItemKey to the catalogue item, then that item's ItemID to the player's
// holding. The points are thus no counter of their own: whatever changes the amount of that item
// moves the gauge too. A break at either step reads as 0.
int64_t TaskEventHelper::GetTaskEventUserGoal(const Models::TaskEvent& taskEvent) {
    const auto user = Global::User();
    if (!user) return 0;
    const Models::Item* item = ItemOfKey(user.get(), taskEvent.GaugeItemKey);
    if (!item) return 0;
    const int64_t itemID = item->ItemID;
    const Models::UserItem* holding = FirstOf(user->UserItems, [itemID](const Models::UserItem& h) { return h.ItemID == itemID; });
    return holding ? holding->Amount : 0;
}

int64_t TaskEventHelper::GetTaskEventUserGoal(int32_t taskEventID) {
    const Models::TaskEvent* taskEvent = GetTaskEvent(taskEventID);
    return taskEvent ? GetTaskEventUserGoal(*taskEvent) : 0;
}

// Progress is found by the mission's Key, but the daily cycle lists missions by ID, so both fields
// must be right. A daily mission whose record says 3 still reads 0 while its ID is missing from
// the cycle, which keeps progress of an earlier cycle from showing.
int32_t TaskEventHelper::GetCurrentMissionGoal(const Models::TaskEventMission& mission) {
    const auto user = Global::User();
    if (!user) return 0;
    const Models::UserTaskEventMission* record = FirstOf(
        user->UserTaskEventMissions, [&](const Models::UserTaskEventMission& r) { return r.TaskEventMissionKey == mission.Key; });
    if (!record) return 0;
    if (mission.IsDailyRenew) {
        const auto& cycle = user->TaskEventRenewedMissionCycle;
        if (!cycle) return 0;
        const auto& ids = cycle->MissionIDList;
        if (std::find(ids.begin(), ids.end(), mission.ID) == ids.end()) return 0;
    }
    return record->CurrentGoal;
}

std::string TaskEventHelper::GetTaskEventMissionDescription(const Models::TaskEventMission& mission) {
    const auto user = Global::User();
    // May be null. Texts without a catalogue name still work then; those with one come back empty,
    // and no error is logged for that.
    const User* u = user.get();
    switch (mission.MissionCategory) {
        case Category::FREE_PLAY: return L::Get("taskeventmission.freeplay", mission.Goal);
        case Category::ABYSS_COSMOS: return L::Get("taskeventmission.abysscosmos", mission.Goal);
        case Category::DAILY_MISSION_TRACK: return TrackText(u, "taskeventmission.dailymissiontrack", mission);
        case Category::RANDOM_MIRROR: return L::Get("taskeventmission.randommirror", mission.Goal);
        case Category::ALL_COMBO_CLEAR: return L::Get("taskeventmission.allcomboclear", mission.Goal);
        case Category::RISK_CLEAR: return L::Get("taskeventmission.riskclear", mission.Goal);
        case Category::NOTE_COUNT: return L::Get("taskeventmission.notecount", mission.Goal);
        // These three share one sentence, since the name of the target item already tells energy,
        // dark matter and money apart.
        case Category::GET_ENERGY:
        case Category::GET_DARKMATTER:
        case Category::GET_MONEY: return ItemText(u, "taskeventmission.get", mission, true);
        case Category::USE_ENERGY:
        case Category::USE_MONEY: return ItemText(u, "taskeventmission.use", mission, true);
        case Category::ACCESS: return L::Get("taskeventmission.access");
        case Category::OWN_PACK: return PackText(u, "taskeventmission.ownpack", mission, false);
        case Category::CLEAR_CERTAIN_TRACK: return TrackText(u, "taskeventmission.clearceraintrack", mission);
        case Category::CLEAR_DARKAREA_WITH_PACK: return PackText(u, "taskeventmission.cleardarkareawithpack", mission, true);
        case Category::SET_BACKGROUND: return ItemText(u, "taskeventmission.setbackground", mission, false);
        case Category::CLEAR_WITH_CHARACTER: return ItemText(u, "taskeventmission.clearwithcharacter", mission, true);
        case Category::INTERRECTION: return InteractionDescription(mission);
        default: break;
    }
    // Reached by CLEAR_DAILY_MISSION, CONSUME_DARKMATTER and CONSUME_VEZIRADOVOVA, which have a
    // name above but no text, and by values outside the enum.
    Log::Error("미션 카테고리 누락 [{0}]{1}", static_cast<int32_t>(mission.MissionCategory), CategoryName(mission.MissionCategory));
    return {};
}

std::string TaskEventHelper::InteractionDescription(const Models::TaskEventMission& mission) {
    if (mission.Key != INTERACTION_BANNER_KEY) return {};
    // The key becomes "taskeventmission.skyhollow.interactioncheckbanner", so the localisation
    // entry has to follow the mission key exactly.
    return L::Get(engine::Format("taskeventmission.{0}", mission.Key));
}

std::string TaskEventHelper::GetTaskEventMissionTypeString(Models::TaskEventMissionType missionType) {
    switch (missionType) {
        case Models::TaskEventMissionType::DAILY: return L::Get("popup.taskevent.dailymission");
        case Models::TaskEventMissionType::ACCUMULATE: return L::Get("popup.taskevent.accumulatemission");
        case Models::TaskEventMissionType::SPECAIL: return L::Get("popup.taskevent.specialmission");
        case Models::TaskEventMissionType::NONE: break;
    }
    return {};
}

const Models::TaskEvent* TaskEventHelper::GetTaskEvent(const Models::TaskEventReward& reward) {
    return GetTaskEvent(reward.TaskEventID);
}

// The result points into the user's TaskEvents and is meant for use at once, not for storing. An
// unknown id gives null, which callers have to check.
const Models::TaskEvent* TaskEventHelper::GetTaskEvent(int32_t taskEventID) {
    const auto user = Global::User();
    if (!user) return nullptr;
    return FirstOf(user->TaskEvents, [taskEventID](const Models::TaskEvent& e) { return e.ID == taskEventID; });
}

// A claim record outranks the gauge: GET means COMPLETED, and another state means REWARD even when
// the gauge is short. Without a record the gauge decides: for a required value of 500, holding 500
// gives REWARD and 499 gives PROCEEDING.
Models::RewardState TaskEventHelper::GetRewardItemState(const Models::TaskEventReward& reward) {
    const auto user = Global::User();
    const Models::UserTaskEventReward* record =
        user ? FirstOf(user->UserTaskEventRewards,
                       [&](const Models::UserTaskEventReward& r) { return r.TaskEventRewardID == reward.ID; })
             : nullptr;
    if (record) return record->State == Models::TaskEventState::GET ? Models::RewardState::COMPLETED : Models::RewardState::REWARD;
    return GetTaskEventUserGoal(reward.TaskEventID) >= reward.RequiredGaugeValue ? Models::RewardState::REWARD
                                                                                  : Models::RewardState::PROCEEDING;
}

// Stricter than the REWARD state: a reward with an unclaimed record but too few points is REWARD
// above and still false here. A required value of 0 is met even without a holding.
bool TaskEventHelper::IsCanGetRewardItem(const Models::TaskEventReward& reward) {
    if (GetRewardItemState(reward) == Models::RewardState::COMPLETED) return false;
    return GetTaskEventUserGoal(reward.TaskEventID) >= reward.RequiredGaugeValue;
}

// Uses the same cycle test as GetCurrentMissionGoal, so a mission listed here also reads its
// recorded progress there. The result holds copies and does not depend on the argument afterwards.
std::vector<Models::TaskEventMission> TaskEventHelper::GetDailyEventMission(const std::vector<Models::TaskEventMission>& missions) {
    std::vector<Models::TaskEventMission> daily;
    const auto user = Global::User();
    if (!user || !user->TaskEventRenewedMissionCycle) return daily;
    const auto& ids = user->TaskEventRenewedMissionCycle->MissionIDList;
    for (const Models::TaskEventMission& mission : missions) {
        if (mission.IsDailyRenew && std::find(ids.begin(), ids.end(), mission.ID) != ids.end()) daily.push_back(mission);
    }
    return daily;
}

// This list must match the cases of MoveToMission; a category added just here would offer a
// shortcut that does nothing. True speaks for the category alone: the shortcut can still stop when
// the target is missing from the catalogue or the scene is not accessible.
bool TaskEventHelper::IsCanMoveToMission(const Models::TaskEventMission& mission) {
    switch (mission.MissionCategory) {
        case Category::FREE_PLAY:
        case Category::DAILY_MISSION_TRACK:
        case Category::RANDOM_MIRROR:
        case Category::ALL_COMBO_CLEAR:
        case Category::RISK_CLEAR:
        case Category::OWN_PACK:
        case Category::CLEAR_CERTAIN_TRACK:
        case Category::CLEAR_DARKAREA_WITH_PACK: return true;
        default: return false;
    }
}

// Both parameters are taken by value because the coroutine may outlive the caller's objects while
// it is suspended. Routes other than OWN_PACK finish without calling endCall, so a caller must not
// wait for it to learn that the shortcut is done.
engine::Task<void> TaskEventHelper::MoveToMission(Models::TaskEventMission mission, std::function<void()> endCall) {
    // Held in the coroutine frame to the end, so the User whose lists the track and item pointers
    // refer to survives the await below.
    const auto user = Global::User();
    if (!user) co_return;
    switch (mission.MissionCategory) {
        case Category::FREE_PLAY:
        case Category::ALL_COMBO_CLEAR: LeaveToPlayList(); co_return;
        case Category::DAILY_MISSION_TRACK:
        case Category::CLEAR_CERTAIN_TRACK: {
            const Models::Track* track = TrackOfKey(user.get(), mission.TargetItemKey);
            // An unknown track ends the shortcut before the scene switch, so the popups stay open
            // and the player remains where they are.
            if (!track) co_return;
            auto bag = VodiVoza::UI::SceneParameters::Create();
            // The play list receives the numeric TrackID under this name, not the item key that
            // the mission carries.
            bag->AddData("trackID", track->TrackID);
            LeaveToPlayList(bag);
            co_return;
        }
        case Category::RANDOM_MIRROR:
            // Written before the scene switch so that the mode is already set when the play list
            // opens. Nothing here puts the former mode back, and the same goes for the restriction
            // mode below.
            UserConfigs::GameMode.SetValue(static_cast<int32_t>(Tonvale::GameMode::MIRROR));
            LeaveToPlayList();
            co_return;
        case Category::RISK_CLEAR:
            UserConfigs::RestrictionMode.SetValue(static_cast<int32_t>(Tonvale::RestrictionMode::RISK));
            LeaveToPlayList();
            co_return;
        case Category::OWN_PACK: {
            // The target is sought among the Items here, while the mission's text seeks it among
            // the Packs; the key of an OWN_PACK mission must therefore exist as an item's Key and
            // as a pack's PackItemKey.
            const Models::Item* item = ItemOfKey(user.get(), mission.TargetItemKey);
            if (!item) co_return;
            auto route = ItemHelper::MoveToObtainItemConditionResult(*item, std::move(endCall));
            // Awaiting the route makes this task end after it, and keeps the item's owner alive
            // meanwhile. Closing popups is left to the route; this case does not do it.
            co_await route;
            co_return;
        }
        case Category::CLEAR_DARKAREA_WITH_PACK:
            // Asked before anything changes: on refusal neither the scene nor the open popups are
            // touched.
            if (!SceneManager::CheckSceneAccessibility(true)) co_return;
            SceneManager::SceneTo<UI::SceneDarkMoon>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
            UI::PopupManager::CloseAllPopup();
            co_return;
        default: co_return;
    }
}

std::string TaskEventHelper::GetPlayBgmPath(const Models::TaskEvent& taskEvent) {
    return taskEvent.Key == "taskevent.skyhollow" ? "bgm/lobby_Shw" : "bgm/lobby";
}

}  // namespace Tonvale::Helper
