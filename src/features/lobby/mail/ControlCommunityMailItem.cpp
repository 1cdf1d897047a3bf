/*
 * Shows one mail on a card and runs its two actions, opening the detail popup and claiming the
 * rewards. Setup may be called again for another mail: it connects the buttons and creates the
 * slot pool once, then redraws from the mail it is given. Both actions work on a copy of
 * currentMail and first report a NOT_READ mail as viewed. They end by calling actionRefresh, which
 * reloads the list that this card belongs to.
 */
#include "features/lobby/mail/ControlCommunityMailItem.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "net/mail/ApiMailBoxView.h"
#include "net/mail/ApiReceiveMailReward.h"
#include "features/lobby/mail/ControlCommunityMailRewardString.h"
#include "features/lobby/mail/MailSteps.h"
#include "features/lobby/mail/PopupCommunityMailDetail.h"
#include "frame/popups/IndicatorFlags.h"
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
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

void RunMailCardTask(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

void ShowMailCardPart(engine::Component* part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

std::string MailCardToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

}  // namespace

void ControlCommunityMailItem::Setup(const Models::Mail& mail) {
    currentMail = mail;
    // Cards are reused by the list's pool, so a second subscription here would make one tap run
    // its action twice.
    if (!isInitialized) {
        isInitialized = true;
        controlItemPooling.emplace(RewardItemTemplate, RectRewardParent);
        if (ButtonShowDetail)
            AddSubscription(ButtonShowDetail->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
                SceneManager::PlaySfx("sfx/sfx_open_po");
                RunMailCardTask(ShowPopupMailDetailAsync());
            }));
        if (ButtonReceive)
            AddSubscription(ButtonReceive->OnClickAsObservable().Subscribe([this](const engine::Unit&) { RunMailCardTask(GetRewardAsync()); }));
    }
    // Slots from the previous mail are hidden first; otherwise a mail with fewer rewards would
    // still show them.
    controlItemPooling->HideAllItems();
    const Models::MailState state = mail.State;
    const bool readAll = state == Models::MailState::READ_ALL;
    ShowMailCardPart(RectNotRead.Get(), state == Models::MailState::NOT_READ);
    ShowMailCardPart(RectRewardRemain.Get(), state == Models::MailState::REWARD_REMAIN);
    ShowMailCardPart(RectReadAll.Get(), readAll);
    ShowMailCardPart(ControlCompleteStamp.Get(), readAll);
    // The claim button stays for NOT_READ as well as REWARD_REMAIN, since GetRewardAsync does the
    // viewing itself.
    ShowMailCardPart(ButtonReceive.Get(), !readAll);
    // REWARD_REMAIN gets the dimmed background too: the mail has been opened even though its
    // rewards are still waiting.
    if (ImageBG) ImageBG->color = state == Models::MailState::NOT_READ ? engine::Color::White() : COLOR_READ;
    if (TextTitle) TextTitle->SetText(mail.GetTitle());
    if (TextDescription) TextDescription->SetText(mail.GetDescription());
    if (TextDate) TextDate->SetText(mail.GetWhen());
    if (ControlCommunityMailRewardString) ControlCommunityMailRewardString->Setup(mail, false);
    const std::vector<Models::RewardItem>& rewards = mail.RewardItems();
    // With five rewards only the first three get a slot; the reward texts above are built from the
    // whole mail.
    for (size_t i = 0; i < rewards.size() && i < MaxRewardSlots; ++i) {
        ControlItem* slot = controlItemPooling->GetItem();
        if (!slot) continue;
        RunMailCardTask(slot->SetupAsync(rewards[i], readAll ? Models::RewardState::COMPLETED : Models::RewardState::PROCEEDING, nullptr));
    }
}

engine::Task<void> ControlCommunityMailItem::ShowPopupMailDetailAsync() {
    if (!currentMail) co_return;
    engine::Ref<ControlCommunityMailItem> self = this;
    // A copy, because a reload can call Setup during the awaits and put another mail into
    // currentMail.
    const Models::Mail listed = *currentMail;
    bool needsRefresh = false;
    if (listed.State == Models::MailState::NOT_READ) {
        Api::ApiMailBoxView view(listed.MailID(), MailCardToken());
        const bool viewed = co_await MailSteps::SendUnderLoading(&view);
        // A failed view opens no popup and leaves the list as it is.
        if (!viewed) co_return;
        // The view changed the mail's state on the server, so the list must be reloaded even if
        // nothing is claimed in the popup.
        needsRefresh = true;
    }
    auto popup = PopupManager::ShowPopupAsync<PopupCommunityMailDetail>(PopupCommunityMailDetailArgs(listed), true,
                                                                        IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (!self) co_return;
    const bool claimed = popup.Popup() && popup.Popup()->Result;
    // A mail that was already opened and had nothing claimed in the popup has not changed here, so
    // no reload is needed.
    if ((claimed || needsRefresh) && actionRefresh) actionRefresh();
}

engine::Task<void> ControlCommunityMailItem::GetRewardAsync() {
    if (!currentMail) co_return;
    engine::Ref<ControlCommunityMailItem> self = this;
    const Models::Mail listed = *currentMail;
    // The loading indicator covers both the view and the claim, so each way out below has to
    // switch it off before showing anything.
    SceneManager::SetLoading(true, LoadingType::BASIC, false);
    if (listed.State == Models::MailState::NOT_READ) {
        Api::ApiMailBoxView view(listed.MailID(), MailCardToken());
        co_await view.Send();
        if (!view.Response->IsSucceed) {
            SceneManager::SetLoading(false, LoadingType::BASIC, false);
            MailSteps::AlertMessage(view.Response->Message);
            co_return;
        }
    }
    Api::ApiReceiveMailReward request(listed.MailID(), MailCardToken());
    co_await request.Send();
    // A success without a mail counts as failed, because the rewards to show are read from the
    // returned mail.
    if (!request.Response->IsSucceed || !request.Mail) {
        SceneManager::SetLoading(false, LoadingType::BASIC, false);
        // The server may have paid it all the same: the account and the tab's list are read again.
        co_await ShowFailedSpend(request.Response.get(), SpendHoldings::ACCOUNT);
        // Needed after a failure too: the view before it may have succeeded, which makes the
        // card's state outdated.
        if (self && self->actionRefresh) self->actionRefresh();
        co_return;
    }
    // Only the card's own copy depends on the card still existing. The rewards come from the
    // request, so they are shown even if the card is gone.
    if (self) currentMail = *request.Mail;
    std::vector<Models::RewardItem> rewards = request.Mail->RewardItems();
    const bool ticket = MailSteps::HoldsMembershipTicket(rewards);
    // The user data is read again while loading is still up, so it is current before the
    // membership message appears.
    if (ticket)
        if (const auto user = Global::User()) co_await user->RefreshUserData();
    SceneManager::SetLoading(false, LoadingType::BASIC, false);
    co_await MailSteps::ShowRewards(std::move(rewards));
    if (ticket) co_await MailSteps::ShowMembershipArrived();
    // Comes last, so the list is redrawn after the reward popups and not underneath them.
    if (self && self->actionRefresh) self->actionRefresh();
}

}  // namespace Tonvale::UI
