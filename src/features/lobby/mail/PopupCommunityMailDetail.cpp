/*
 * Shows one community mail in full and claims its rewards. SetupAsync copies the mail out of the
 * arguments, creates the slot pool and wires the buttons, then Draw paints everything from
 * currentMail. ReceiveAsync sends the claim, replaces currentMail with the mail the server
 * returned, shows the rewards and draws again, so the mail's state decides the button, the stamp
 * and the slots both times. Result becomes true after a failed claim as well as after a successful
 * one.
 */
#include "features/lobby/mail/PopupCommunityMailDetail.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "net/mail/ApiReceiveMailReward.h"
#include "features/lobby/mail/ControlCommunityMailRewardString.h"
#include "features/lobby/mail/MailSteps.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/FailedSpend.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/effects/ControlCompleteStamp.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

engine::Task<void> PopupCommunityMailDetail::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupCommunityMailDetail>> popupArgs) {
    // A null argument, or one of another type, gives null here and ends the setup before the mail,
    // the pool or the buttons are in place.
    const auto* args = dynamic_cast<const PopupCommunityMailDetailArgs*>(popupArgs.get());
    if (!args) co_return;
    currentMail = args->Mail;
    controlItemPooling.emplace(RewardItemTemplate, RectRewardParent);
    if (ButtonClose)
        AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            SceneManager::PlaySfx("sfx/sfx_close");
            // Close() is overridden to do nothing, so the button has to go through the manager.
            PopupManager::ClosePopup(this);
        }));
    if (ButtonReceive)
        AddSubscription(ButtonReceive->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(ReceiveAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    Draw();
}

void PopupCommunityMailDetail::Draw() {
    if (!currentMail) return;
    const Models::Mail& mail = *currentMail;
    const bool readAll = mail.State == Models::MailState::READ_ALL;
    // Draw runs again after a claim, so the slots of the last pass are hidden before new ones are
    // asked for. The pool is an optional that SetupAsync fills before the first Draw.
    controlItemPooling->HideAllItems();
    if (TextDate) TextDate->SetText(mail.GetWhen());
    if (TextTitle) TextTitle->SetText(mail.GetTitle());
    if (TextDescription) TextDescription->SetText(mail.GetDescription());
    if (ControlCommunityMailRewardString) ControlCommunityMailRewardString->Setup(mail, true);
    if (ControlCompleteStamp) ControlCompleteStamp->GetGameObject().SetActive(readAll);
    if (ButtonReceive) ButtonReceive->SetInteractable(!readAll);
    for (const Models::RewardItem& reward : mail.RewardItems()) {
        ControlItem* slot = controlItemPooling->GetItem();
        if (!slot) continue;
        VodiVoza::LoomTaskExtension::Run(
            slot->SetupAsync(reward, readAll ? Models::RewardState::COMPLETED : Models::RewardState::PROCEEDING, nullptr),
            VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

engine::Task<void> PopupCommunityMailDetail::ReceiveAsync() {
    if (!currentMail || currentMail->State == Models::MailState::READ_ALL) co_return;
    // The popup can be gone after a co_await, so self is tested before members are touched again.
    // The request and the user are locals of the coroutine and don't depend on the popup.
    engine::Ref<PopupCommunityMailDetail> self = this;
    const auto user = Global::User();
    SceneManager::SetLoading(true, LoadingType::BASIC, false);
    Api::ApiReceiveMailReward request(currentMail->MailID(), user ? user->Token : std::string());
    co_await request.Send();
    if (!request.Response->IsSucceed || !request.Mail) {
        SceneManager::SetLoading(false, LoadingType::BASIC, false);
        // The server may have paid it all the same: the account is read again, and the tab's list, read
        // again once this closes, shows the mail as the server has it.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        if (!self) co_return;
        Result = true;
        Close();
        co_return;
    }
    // The claim has succeeded by now, so the rewards are shown even when the popup is gone; only
    // the member updates need self.
    if (self) {
        currentMail = *request.Mail;
        Result = true;
    }
    std::vector<Models::RewardItem> rewards = request.Mail->RewardItems();
    // Worked out before the list is moved into ShowRewards, because the answer is needed again
    // afterwards. With a ticket the user data is refreshed first, while the loading cover is still
    // up.
    const bool ticket = MailSteps::HoldsMembershipTicket(rewards);
    if (ticket && user) co_await user->RefreshUserData();
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    co_await MailSteps::ShowRewards(std::move(rewards));
    if (ticket) co_await MailSteps::ShowMembershipArrived();
    if (!self) co_return;
    if (ControlCompleteStamp) ControlCompleteStamp->AnimationCompleteStamp();
    Draw();
}

}  // namespace Tonvale::UI
