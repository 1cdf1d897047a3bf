/*
 * Drives the mailbox's detail panel from a tapped mail to a claimed reward. SetupAsync views the
 * mail on the server and stores the answer in `mail`, which the refresh, slot and claim methods
 * read from then on. GetReward replaces it with the claim's answer or, after a failure, has
 * ReadAgain fetch it once more. The panel can go away during an await, so the member coroutines
 * that touch it afterwards first test a `self` reference.
 */
#include "features/lobby/mail/ControlMailDetail.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "net/mail/ApiMailBoxView.h"
#include "net/mail/ApiReceiveMailReward.h"
#include "features/lobby/mail/CommunityHelper.h"
#include "features/lobby/mail/MailSteps.h"
#include "features/lobby/mail/PopupMailBox.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {


namespace {

void RunMailDetailTask(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

void SetMailDetailLoading(const engine::Ref<UI::ControlLoading>& loading, bool on) {
    if (loading) loading->SetLoading(on, LoadingType::BASIC, false);
}

// Without a user the token is an empty string, and the requests here are sent all the same.
std::string MailDetailToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// The rewards on one line, separated by ", ".
std::string MailRewardSummary(const Models::Mail& mail) {
    std::string summary = CommunityHelper::GetMailRewardListString(mail);
    // The last two characters are taken for a trailing separator: "Gold 5, Gem 2, " (15
    // characters) becomes "Gold 5, Gem 2" (13). The size test also keeps the unsigned subtraction
    // from wrapping on an empty summary.
    if (summary.size() > 2) summary.resize(summary.size() - 2);
    return summary;
}

// Plays the panel's clip from its end backwards (speed below 0) or from its start forwards, and waits.
engine::Task<void> PlayMailDetailClip(engine::Ref<engine::Animation> animation, std::string clipName, float speed) {
    // A missing animation or clip ends the task at once, so callers waiting for the clip simply go
    // on.
    if (!animation) co_return;
    engine::AnimationState* state = animation->GetState(clipName);
    if (!state) co_return;
    state->speed = speed;
    // Playing backwards has to begin at the end: with the panel's 0.25 second clip, speed -1
    // starts at 0.25 and speed 1 starts at 0.
    state->time = speed < 0.0f ? state->Length() : 0.0f;
    animation->Play(clipName);
    while (animation && animation->IsPlaying(clipName)) co_await engine::NextFrame();
}

}  // namespace

void ControlMailDetail::Awake() {
    if (ButtonGetReward)
        AddSubscription(ButtonGetReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Raised here because GetReward only ever lowers it.
            SetMailDetailLoading(ControlLoading, true);
            RunMailDetailTask(GetReward());
        }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

engine::Task<void> ControlMailDetail::SetupAsync(Models::Mail tapped, PopupMailBox* popup) {
    if (isProgressing) co_return;
    engine::Ref<ControlMailDetail> self = this;
    // Held as a reference across the await, so that the popup can be tested afterwards just like
    // `self`.
    engine::Ref<PopupMailBox> owner = popup;
    SetMailDetailLoading(ControlLoading, true);
    Api::ApiMailBoxView request(tapped.MailID(), MailDetailToken());
    co_await request.Send();
    if (!self) co_return;
    // Lowered before the answer is judged, so the failure path below leaves no loading behind
    // either.
    SetMailDetailLoading(ControlLoading, false);
    // Without the viewed mail there is nothing to show or claim.
    if (!request.Response->IsSucceed || !request.Mail) {
        MailSteps::AlertMessage(request.Response->Message);
        co_return;
    }
    // Close() leaves this button disabled, so each opening has to enable it again.
    if (ButtonClose) ButtonClose->SetInteractable(true);
    // Not awaited: the panel slides in while the texts and slots below are filled.
    RunMailDetailTask(open());
    popupMailBox = owner;
    mail = *request.Mail;
    if (owner) RunMailDetailTask(owner->Refresh());
    if (TextTitle) TextTitle->SetText(mail->GetTitle());
    if (TextDescription) {
        TextDescription->SetText(mail->GetDescription());
        // The layout is rebuilt right after the text changes, ahead of the scroll to the top
        // further down.
        if (auto* rect = engine::RectTransformOf(TextDescription->GetGameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The summary line comes from the tapped mail, while the slots come from the viewed one in
    // `mail`.
    const std::string summary = MailRewardSummary(tapped);
    RefreshUI();
    if (TextReward) TextReward->SetText(summary);
    if (ScrollRect) engine::tweens::VerticalNormalizedPosition(*ScrollRect, 1.0f, Delay);
    SetRewards();
}

void ControlMailDetail::RefreshUI() {
    if (!mail) return;
    if (TextGetReward) TextGetReward->SetText(L::Get(mail->RewardItems().empty() ? "word.check" : "word.getreward"));
    // Only READ_ALL hides the button; a mail without item rewards keeps it, with the "word.check"
    // text, until it reaches that state.
    if (ButtonGetReward) ButtonGetReward->GetGameObject().SetActive(mail->State != Models::MailState::READ_ALL);
}

// Reuses the slots of earlier mails. With 5 slots and 3 rewards, slots 0 to 2 are refilled and 3
// and 4 hidden; with 2 slots and 3 rewards, one more is cloned first. Reward packs keep the row
// visible but get no slots of their own.
void ControlMailDetail::SetRewards() {
    if (!mail) return;
    const std::vector<Models::RewardItem>& rewards = mail->RewardItems();
    if (RectRewardParent) RectRewardParent->GetGameObject().SetActive(!rewards.empty() || !mail->RewardPacks().empty());
    if (rewards.empty() && mail->RewardPacks().empty()) return;
    while (RewardItems.size() < rewards.size() && RewardItemTemplate && RectRewardParent) {
        engine::Ref<engine::GameObject> slot = engine::Instantiate(RewardItemTemplate->GetGameObject(), &RectRewardParent->GetGameObject());
        slot->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        slot->GetTransform().SetLocalScale(engine::Vector3::One());
        // An entry is added even if the clone has no ControlItem, so the loop still ends; the
        // loops below skip empty entries.
        RewardItems.emplace_back(slot->GetComponent<ControlItem>());
    }
    for (size_t i = rewards.size(); i < RewardItems.size(); ++i)
        if (RewardItems[i]) RewardItems[i]->GetGameObject().SetActive(false);
    const bool received = mail->State == Models::MailState::READ_ALL;
    if (ButtonGetReward) ButtonGetReward->SetInteractable(!received);
    for (size_t i = 0; i < rewards.size() && i < RewardItems.size(); ++i) {
        if (!RewardItems[i]) continue;
        RewardItems[i]->GetGameObject().SetActive(true);
        RunMailDetailTask(RewardItems[i]->SetupAsync(rewards[i], received ? Models::RewardState::COMPLETED : Models::RewardState::PROCEEDING, nullptr));
    }
}

// Claims the mail's rewards. On success the slots turn to completed first, then the reward popup
// is awaited, and only then do the button and the mailbox's list follow.
engine::Task<void> ControlMailDetail::GetReward() {
    engine::Ref<ControlMailDetail> self = this;
    if (!mail) {
        // The click has already raised the loading, so leaving early must lower it too.
        SetMailDetailLoading(ControlLoading, false);
        co_return;
    }
    Api::ApiReceiveMailReward request(mail->MailID(), MailDetailToken());
    co_await request.Send();
    if (!self) co_return;
    if (!request.Response->IsSucceed || !request.Mail) {
        // The server may have paid it all the same: the account, this mail and the mailbox's list are read
        // again before the button takes another tap.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        if (!self) co_return;
        co_await ReadAgain();
        if (self) SetMailDetailLoading(ControlLoading, false);
        co_return;
    }
    mail = *request.Mail;
    SetRewards();
    // A copy, because the popup takes the list by move while `mail` keeps its own. The ticket test
    // has to come before that move.
    std::vector<Models::RewardItem> rewards = mail->RewardItems();
    const bool ticket = MailSteps::HoldsMembershipTicket(rewards);
    if (ticket) {
        // The account is refreshed under the loading, before the reward popup appears.
        if (const auto user = Global::User()) co_await user->RefreshUserData();
        if (!self) co_return;
    }
    SetMailDetailLoading(ControlLoading, false);
    co_await MailSteps::ShowRewards(std::move(rewards));
    if (!self) co_return;
    RefreshUI();
    if (popupMailBox) RunMailDetailTask(popupMailBox->Refresh());
    if (ticket) co_await MailSteps::ShowMembershipArrived();
}

// Needs `mail` to be set; GetReward, its caller, has checked that. If this view fails as well, the
// old mail stays without an alert, but the mailbox's list is still refreshed.
engine::Task<void> ControlMailDetail::ReadAgain() {
    engine::Ref<ControlMailDetail> self = this;
    Api::ApiMailBoxView request(mail->MailID(), MailDetailToken());
    co_await request.Send();
    if (!self) co_return;
    if (request.Response->IsSucceed && request.Mail) {
        mail = *request.Mail;
        RefreshUI();
        SetRewards();
    }
    if (popupMailBox) co_await popupMailBox->Refresh();
}

void ControlMailDetail::Close() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_deco_out");
    // Stops a second tap from restarting the clip while the panel slides out.
    if (ButtonClose) ButtonClose->SetInteractable(false);
    RunMailDetailTask(close());
}

// The clip describes closing, so opening plays it backwards.
engine::Task<void> ControlMailDetail::open() {
    engine::Ref<ControlMailDetail> self = this;
    isProgressing = true;
    co_await PlayMailDetailClip(GetGameObject().GetComponent<engine::Animation>(), clipName, -1.0f);
    if (self) isProgressing = false;
}

engine::Task<void> ControlMailDetail::close() {
    co_await PlayMailDetailClip(GetGameObject().GetComponent<engine::Animation>(), clipName, 1.0f);
}

}  // namespace Tonvale::UI
