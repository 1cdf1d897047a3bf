/*
 * Shows one battle-pass mission and claims its pass experience. Setup stores copies of the mission
 * and of the player's matching record, and State turns that record into the one value from which
 * both SetupUI and SetupItems draw. ReceiveReward sends the claim, then reads the record again
 * rather than editing it, and finally calls the owner's refresh. That same closing sequence runs
 * after a failed request, so the row follows the account in either case.
 */
#include "features/missions/rows/ControlBattlePassMissionItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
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

// Item key under which the slot and the reward popup both show the experience; it is not sent with
// the claim.
constexpr const char* kPassExpKey = "battlepassexp.global";

}  // namespace

void ControlBattlePassMissionItem::InitUI() {
    if (ButtonGetReward) AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickGetReward(); }));
}

void ControlBattlePassMissionItem::OnClickGetReward() {
    VodiVoza::LoomTaskExtension::Run(ReceiveReward(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlBattlePassMissionItem::ReadRecord() {
    // Cleared first, so a missing user or record leaves no state behind from a mission bound
    // earlier.
    userBattlePassMission.reset();
    const auto user = Global::User();
    if (!user || !BattlePassMission) return;
    const int32_t id = BattlePassMission->ID;
    // FirstOf gives a pointer into the account's list. The record is copied, so the row does not
    // depend on that list staying in place.
    if (const auto* record =
            FirstOf(user->UserBattlePassMissions, [id](const Models::UserBattlePassMission& r) { return r.BattlePassMissionID == id; }))
        userBattlePassMission = *record;
}

void ControlBattlePassMissionItem::Setup(const Models::BattlePassMission& mission, bool isCompledted, std::function<void()> refresh) {
    BattlePassMission = mission;
    actionRefresh = std::move(refresh);
    // A false argument leaves the flag as it was; it does not clear it.
    if (isCompledted) isNowMissionCompleted = true;
    // The record must be read before drawing, since both draw steps take their state from it.
    ReadRecord();
    SetupUI();
    SetupItems();
}

// Redraws from the current account while keeping the mission and the owner's callback. Before the
// first Setup it does nothing.
void ControlBattlePassMissionItem::RefreshUserBattlePassMission() {
    if (!BattlePassMission) return;
    ReadRecord();
    SetupUI();
    SetupItems();
}

Models::BattlePassUserMissionState ControlBattlePassMissionItem::State() const {
    // A mission the player has no record for counts as in progress, with SetupUI drawing its
    // progress as 0.
    return userBattlePassMission ? userBattlePassMission->State : Models::BattlePassUserMissionState::PROCEEDING;
}

bool ControlBattlePassMissionItem::IsUserMissionComplete() const { return State() == Models::BattlePassUserMissionState::COMPLETED; }

void ControlBattlePassMissionItem::SetupUI() {
    if (!BattlePassMission) return;
    using S = Models::BattlePassUserMissionState;
    const S state = State();
    const bool completed = state == S::COMPLETED;
    const bool claimable = state == S::REWARD;
    const int64_t goal = BattlePassMission->Goal;
    const int64_t current = userBattlePassMission ? userBattlePassMission->Current : 0;
    if (TextTitle) TextTitle->SetText(BattlePassMission->Title());
    // Caps the bar at the goal and fills it for a claimable mission. With a goal of 5, a count of
    // 7 draws 5 of 5, and so does a claimable record that holds 3.
    DrawProgress(current > goal || claimable ? goal : current, goal);
    ShowPart(TextProgress.Get(), !completed);
    if (TextProgress) TextProgress->SetEnabled(!completed);
    ShowPart(ButtonGetReward.Get(), claimable);
    if (ButtonGetReward) ButtonGetReward->SetInteractable(claimable);
    DrawReceiveLabel(claimable);
    ShowPart(ButtonMove.Get(), state == S::PROCEEDING);
    // The button is visible for each mission in progress but can be pressed only where the
    // category has somewhere to go.
    if (ButtonMove) ButtonMove->SetInteractable(Helper::MissionHelper::IsMissionCanMoveToMissions(BattlePassMission->MissionCategory));
    ShowPart(RectCompleted.Get(), completed);
    if (ImageBG) {
        const auto& sprite = claimable ? SpriteReward : SpriteDefault;
        // An unassigned sprite leaves the present background alone.
        if (sprite) ImageBG->SetSprite(sprite);
    }
    ApplyTint(completed);
}

void ControlBattlePassMissionItem::SetupItems() {
    if (!BattlePassMission) return;
    using S = Models::BattlePassUserMissionState;
    const S state = State();
    // The mission state and the slot state are different enums, so they are mapped by name;
    // anything but REWARD or COMPLETED shows as in progress.
    const Models::RewardState shown = state == S::REWARD      ? Models::RewardState::REWARD
                                      : state == S::COMPLETED ? Models::RewardState::COMPLETED
                                                              : Models::RewardState::PROCEEDING;
    ShowReward(0, Models::RewardItem(kPassExpKey, BattlePassMission->RewardExp), shown);
    // Only slot 0 is used, so the slots from 1 on are hidden.
    HideSlotsFrom(1);
    ApplyTint(state == S::COMPLETED);
}

void ControlBattlePassMissionItem::MoveToMissions() {
    if (!BattlePassMission) return;
    SceneManager::PlaySfx("sfx/sfx_button_enter");
    Helper::MissionHelper::MoveToMissions(BattlePassMission->MissionCategory, BattlePassMission->TargetID);
}

engine::Task<void> ControlBattlePassMissionItem::ReceiveReward() {
    // The mission supplies the request's ID and the reward shown afterwards, so nothing is sent
    // without one.
    if (!BattlePassMission) co_return;
    engine::Ref<ControlBattlePassMissionItem> self = this;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::SIMPLE);
    Api::ApiReceiveBattlePassMissionReward request(BattlePassMission->ID, user ? user->Token : std::string());
    co_await request.Send();
    // Ends the loading state before the row test, so a row destroyed during the request cannot
    // leave the indicator on.
    SceneManager::SetLoading(false, LoadingType::SIMPLE);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have paid it all the same: the pass's missions are read again with the account.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        // Showing the failure also waits, so the row is tested a second time before its members
        // are used.
        if (!self) co_return;
        RefreshUserBattlePassMission();
        if (actionRefresh) actionRefresh();
        co_return;
    }
    isNowMissionCompleted = true;
    // The amount comes from the mission's own RewardExp, not from the response.
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(
        PopupReward3Args(Models::RewardItem(kPassExpKey, BattlePassMission->RewardExp), false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    // The row redraws itself before the owner's refresh, so its state is already current when the
    // callback runs.
    RefreshUserBattlePassMission();
    if (actionRefresh) actionRefresh();
}

}  // namespace Tonvale::UI
