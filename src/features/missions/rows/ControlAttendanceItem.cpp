/*
 * Draws and claims the daily attendance reward, choosing between three looks: shop button for a
 * player without the membership, claim button for a member, and completed once claimed. InitUI
 * wires the buttons and starts SetupAttendance, which fills the single reward slot before the row
 * is shown. Membership and the day's claim are not stored here but read from the account at each
 * redraw, so claiming and closing the shop both end in RefreshUI. Code that resumes after a wait
 * first tests a Ref to the row, which may be gone by then.
 */
#include "features/missions/rows/ControlAttendanceItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "features/gacha/PopupReward3.h"
#include "features/shop/PopupShopManager.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "models/shop/MembershipType.h"
#include "net/FailedSpend.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/missions/ApiMissionRequests.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// The attendance reward of the server's constants; no key without them.
Models::RewardItem AttendanceReward() {
    const auto metaData = Global::MetaData();
    // The empty key is the signal SetupAttendance uses to hide the whole row.
    if (!metaData) return Models::RewardItem("", 0);
    return Models::RewardItem(metaData->VovireMembershipAttendanceRewardKey, metaData->VovireMembershipAttendanceRewardValue);
}

}  // namespace

bool ControlAttendanceItem::IsMember() {
    return Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(Models::MembershipType::VOVIRE);
}

bool ControlAttendanceItem::IsReceived() {
    const auto user = Global::User();
    // Without a user this is false, so the reward counts as not yet received.
    return user && user->IsAttendanceReceived;
}

void ControlAttendanceItem::InitUI() {
    if (ButtonGetReward)
        AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(ReceiveAttendance(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    if (ButtonMove)
        AddSubscription(ButtonMove->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(OpenMembershipShop(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    // The buttons are wired first; drawing waits for the asynchronous slot setup.
    StartTask(SetupAttendance());
}

engine::Task<void> ControlAttendanceItem::SetupAttendance() {
    const Models::RewardItem reward = AttendanceReward();
    if (reward.Key().empty()) {
        GetGameObject().SetActive(false);
        co_return;
    }
    // The content stays hidden while the slot loads, so a half-filled row is not seen. It is shown
    // again only after RefreshUI.
    if (RectMain) RectMain->GetGameObject().SetActive(false);
    engine::Ref<ControlAttendanceItem> self = this;
    ControlItem* slot = SlotAt(0);
    // Kept before the wait, as SetupItems needs it in the later redraw and does nothing without
    // it.
    rewardItem = slot;
    // The slot starts locked; SetupItems gives it the real state afterwards.
    if (slot) co_await slot->SetupAsync(reward, Models::RewardState::LOCK, nullptr);
    if (!self) co_return;
    RefreshUI();
    if (RectMain) RectMain->GetGameObject().SetActive(true);
}

bool ControlAttendanceItem::IsUserMissionComplete() const { return IsReceived() && IsMember(); }

void ControlAttendanceItem::SetupUI() {
    const bool member = IsMember();
    const bool received = IsReceived();
    const bool done = member && received;
    // Progress stands for the membership, not the claim: a member shows 1 of 1 even before
    // claiming, other players 0 of 1.
    DrawProgress(member ? 1 : 0, 1);
    ShowPart(TextProgress.Get(), !done);
    // Exactly one of the move button, the receive button and the completed mark is meant to show.
    // A member who has not claimed gives false, true, false; a lapsed member who has claimed gets
    // the move button, since done needs both.
    ShowPart(ButtonMove.Get(), !member);
    ShowPart(ButtonGetReward.Get(), member && !received);
    if (ButtonGetReward) ButtonGetReward->SetInteractable(member && !received);
    DrawReceiveLabel(member && !received);
    ShowPart(RectCompleted.Get(), done);
    if (ImageBG) {
        const auto& sprite = member && !received ? SpriteReward : SpriteProceeding;
        if (sprite) ImageBG->SetSprite(sprite);
    }
    ApplyTint(done);
}

void ControlAttendanceItem::SetupItems() {
    if (!rewardItem) return;
    const bool member = IsMember();
    // Membership is tested first, so a claim made earlier in the day still shows as locked once
    // the membership has ended.
    rewardItem->SetUIState(!member ? Models::RewardState::LOCK : IsReceived() ? Models::RewardState::COMPLETED : Models::RewardState::REWARD);
    ApplyTint(member && IsReceived());
}

engine::Task<void> ControlAttendanceItem::ReceiveAttendance() {
    // The claim is checked again at click time, because membership or the day's claim may have
    // changed since the button was drawn.
    if (!IsMember() || IsReceived()) co_return;
    engine::Ref<ControlAttendanceItem> self = this;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::BASIC);
    Api::ApiMissionAttendance request(user ? user->Token : std::string());
    co_await request.Send();
    // Loading is switched off before the row is tested, so the indicator goes away even if the row
    // was destroyed during the request.
    SceneManager::SetLoading(false, LoadingType::BASIC);
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        // The server may have granted it all the same: the account is read again, the day's claim with it.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        if (self) RefreshUI();
        co_return;
    }
    auto reward = PopupManager::ShowPopupAsync<PopupReward3>(PopupReward3Args(std::vector<Models::RewardItem>{AttendanceReward()}), true,
                                                            IndicatorFlags::DO_NOT_OVERRIDE);
    co_await reward;
    if (!self) co_return;
    RefreshUI();
    // The stamp animation and its sound follow the redraw, after the reward popup has been
    // awaited.
    ShowCompleteAnimation();
    SceneManager::PlaySfx("sfx/sfx_mission_stamp");
}

engine::Task<void> ControlAttendanceItem::OpenMembershipShop() {
    engine::Ref<ControlAttendanceItem> self = this;
    auto shop = PopupManager::ShowPopupAsync<PopupShopManager>(PopupShopManagerArgs(ShopTabType::MEMBERSHIP, "none", 0), true,
                                                              IndicatorFlags::DO_NOT_OVERRIDE);
    co_await shop;
    // A membership bought in the shop turns the move button into the receive button here.
    if (self) RefreshUI();
}

}  // namespace Tonvale::UI
