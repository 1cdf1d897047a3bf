/*
 * Shows a daily or weekly mission and lets the player finish it in two ways: claiming the reward
 * of a reached goal, or spending a clear ticket. Setup joins the player's record with the mission
 * definition of the same ID, and the two draw methods work from that pair. Both ways send a
 * request, share PresentClaim for the popups, then read the record again and call the owner's
 * refresh. A failed request reads the account again too, so the row does not rely on its old copy.
 */
#include "features/missions/rows/ControlPeriodicMissionItem.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionHelper.h"
#include "features/missions/PopupMissionResearchable.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiMissionRequests.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// Clears a claim's guard however the claim ends.
struct PeriodicClaimGuard {
    // A Ref rather than a plain pointer, because the row can be destroyed while the claim is
    // waiting.
    engine::Ref<ControlMissionItem> row;
    // Runs on each way out of the coroutine, including early returns and exceptions, so the row
    // cannot stay locked.
    ~PeriodicClaimGuard() {
        if (row) row->isProgressing = false;
    }
};

}  // namespace

void ControlPeriodicMissionItem::InitUI() {
    if (ButtonGetReward)
        AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(ReceiveReward(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    if (ButtonPeriodicClearTicket)
        AddSubscription(ButtonPeriodicClearTicket->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(UseClearTicket(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
}

void ControlPeriodicMissionItem::Setup(const Models::UserMission& record, std::function<void()> refresh, bool isMissionCompleteNow) {
    userMission = record;
    actionRefresh = std::move(refresh);
    if (isMissionCompleteNow) isNowMissionCompleted = true;
    // Cleared before the search, so a record with no known mission does not show the definition of
    // the previous one. SetupUI and SetupItems then draw nothing.
    mission.reset();
    if (const auto user = Global::User())
        if (const Models::Mission* found = FirstOf(user->Missions, [&record](const Models::Mission& m) { return m.MissionID == record.MissionID; }))
            mission = *found;
    SetupUI();
    SetupItems();
}

// Looks up the player's record again by mission ID. If there is no user or no match, the old
// record is kept and drawn again.
void ControlPeriodicMissionItem::RefreshUserMission() {
    if (!mission) return;
    if (const auto user = Global::User())
        if (const Models::UserMission* record =
                FirstOf(user->UserMissions(), [this](const Models::UserMission& r) { return r.MissionID == mission->MissionID; }))
            userMission = *record;
    SetupUI();
    SetupItems();
}

Models::RewardState ControlPeriodicMissionItem::State() const {
    return userMission ? userMission->MissionState : Models::RewardState::PROCEEDING;
}

bool ControlPeriodicMissionItem::IsUserMissionComplete() const { return State() == Models::RewardState::COMPLETED; }

void ControlPeriodicMissionItem::SetupUI() {
    // Progress needs both halves: the goal comes from the definition and the count from the
    // record.
    if (!mission || !userMission) return;
    const Models::RewardState state = State();
    const bool completed = state == Models::RewardState::COMPLETED;
    const bool claimable = state == Models::RewardState::REWARD;
    const int64_t goal = mission->Goal;
    const int64_t current = userMission->Current;
    if (TextTitle) TextTitle->SetText(mission->Title());
    // Never draws past the goal, and a completed mission shows as full. With a goal of 10, a count
    // of 12 draws 10 of 10, and so does a completed record that holds 4.
    const int64_t shown = current > goal || completed ? goal : current;
    DrawProgress(shown, goal);
    ShowPart(TextProgress.Get(), !completed);
    if (TextProgress) TextProgress->SetEnabled(!completed);
    // Offered until the mission is completed, so it shows next to the receive button when the
    // reward is waiting.
    ShowPart(ButtonPeriodicClearTicket.Get(), !completed);
    ShowPart(ButtonGetReward.Get(), claimable);
    if (ButtonGetReward) ButtonGetReward->SetInteractable(claimable);
    DrawReceiveLabel(claimable);
    ShowPart(ButtonMove.Get(), state == Models::RewardState::PROCEEDING);
    if (ButtonMove) ButtonMove->SetInteractable(Helper::MissionHelper::IsMissionCanMoveToMissions(mission->MissionCategory));
    ShowPart(RectCompleted.Get(), completed);
    if (ImageBG) {
        // Stays null for any type other than weekly or daily, and the background then keeps its
        // sprite.
        std::shared_ptr<engine::Sprite> sprite;
        if (userMission->MissionType == Models::MissionType::WEEKLY) sprite = claimable ? SpriteWeeklyReward : SpriteWeeklyProceeding;
        if (userMission->MissionType == Models::MissionType::DAILY) sprite = claimable ? SpriteDailyReward : SpriteDailyProceeding;
        if (sprite) ImageBG->SetSprite(sprite);
    }
    ApplyTint(completed);
}

void ControlPeriodicMissionItem::SetupItems() {
    if (!mission) return;
    const Models::RewardState state = State();
    for (size_t i = 0; i < mission->RewardItems.size(); ++i) ShowReward(i, mission->RewardItems[i], state);
    // Hides the slots after the last reward, which may still be filled from a mission with more of
    // them. With two rewards, slots 0 and 1 are drawn and hiding starts at 2.
    HideSlotsFrom(mission->RewardItems.size());
    ApplyTint(state == Models::RewardState::COMPLETED);
}

void ControlPeriodicMissionItem::MoveToMissions() {
    if (!mission) return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    Helper::MissionHelper::MoveToMissions(mission->MissionCategory, mission->TrackID);
}

// Shows the rewards and, where the server reports it, the research notice after them. The list is
// taken by value so that the coroutine owns it while it waits, whatever happens to the row's
// mission. Callers must test their own Ref afterwards, as this returns normally even if the row is
// gone.
engine::Task<void> ControlPeriodicMissionItem::PresentClaim(std::vector<Models::RewardItem> rewards, bool isMissionResearchable) {
    engine::Ref<ControlPeriodicMissionItem> self = this;
    isNowMissionCompleted = true;
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::move(rewards)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    // The notice follows only once the reward popup has been awaited, so the two are not stacked.
    if (!self || !isMissionResearchable) co_return;
    auto notice = PopupManager::ShowPopupAsync<PopupMissionResearchable>(PopupMissionResearchableArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await notice;
}

engine::Task<void> ControlPeriodicMissionItem::ReceiveReward() {
    // The coroutine is suspended during the request and the popups, and a second click in that
    // time ends here instead of sending another claim.
    if (isProgressing || !mission) co_return;
    isProgressing = true;
    engine::Ref<ControlPeriodicMissionItem> self = this;
    // Created right after the flag is set, so no later return can skip the reset.
    PeriodicClaimGuard guard{engine::Ref<ControlMissionItem>(this)};
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiReceiveMissionReward request(mission->MissionID, user ? user->Token : std::string());
    co_await request.Send();
    // Comes before the row test, so the indicator is removed even when the row no longer exists.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: the holdings and the missions are read again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::MISSIONS);
        if (!self) co_return;
        RefreshUserMission();
        if (actionRefresh) actionRefresh();
        co_return;
    }
    // IsMissionResearchable is read from the request only here, once the response is known to have
    // succeeded.
    auto present = PresentClaim(mission->RewardItems, request.IsMissionResearchable);
    co_await present;
    if (!self) co_return;
    // Unlocked by hand so the row is already free during the redraw and the owner's refresh; the
    // guard would do it only when the coroutine ends.
    isProgressing = false;
    RefreshUserMission();
    if (actionRefresh) actionRefresh();
}

// Finishes the mission with a ticket: checks that one is held, asks the player, sends the request
// and presents the rewards.
engine::Task<void> ControlPeriodicMissionItem::UseClearTicket() {
    if (!mission) co_return;
    engine::Ref<ControlPeriodicMissionItem> self = this;
    const auto user = Global::User();
    if (!user) co_return;
    const bool weekly = mission->MissionType == Models::MissionType::WEEKLY;
    // Any type other than weekly takes the daily ticket. The same key picks the item, its amount,
    // its name and what the request spends.
    const std::string key = weekly ? "missionclearticket.weekly" : "missionclearticket.daily";
    // Points into the account's item list, so it is used only before the first wait; the name is
    // copied out for the popups.
    const Models::Item* ticket = FirstOf(user->Items, [&key](const Models::Item& item) { return item.Key == key; });
    // A player who has no entry for the ticket still needs its name in the alert, so it is built
    // from the key, as in item.name.missionclearticket.daily.
    const std::string ticketName = ticket ? ticket->Name() : L::Get("item.name." + key);
    // An entry may remain with an amount of zero, so both cases lead to the alert.
    if (ticket == nullptr || user->GetItemAmount(key) == 0) {
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.dirodivo.less", ticketName)), true, IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(
        PopupYesNoArgs(L::Get(weekly ? "popup.mission.clearticekt_weekly" : "popup.mission.clearticekt_daily", ticketName)), true,
        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    // Stops when the row is gone, when there is no popup to read, or when the answer was not yes.
    // Nothing has been sent up to this point.
    if (!self || !question.Popup() || !question.Popup()->Result) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiMissionImmediatedComplete request(mission->MissionID, key, user->Token);
    co_await request.Send();
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: the holdings and the missions are read again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ITEMS | SpendHoldings::MISSIONS);
        if (!self) co_return;
        RefreshUserMission();
        if (actionRefresh) actionRefresh();
        co_return;
    }
    std::vector<Models::RewardItem> rewards;
    // The request returns no reward list to show, so the popup gets the mission's own rewards,
    // each rebuilt from its key and value.
    for (const Models::RewardItem& reward : mission->RewardItems) rewards.emplace_back(reward.Key(), reward.Value);
    auto present = PresentClaim(std::move(rewards), request.IsMissionResearchable);
    co_await present;
    if (!self) co_return;
    // The row reads its new state before the owner is told, the same order as in ReceiveReward.
    RefreshUserMission();
    if (actionRefresh) actionRefresh();
}

}  // namespace Tonvale::UI
