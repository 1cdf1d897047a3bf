/*
 * Loads the mailbox, sorts it and draws it as pooled cards. SetupAsync prepares the pool and the
 * delete button on the first call and ends in RefreshMailAsync, the single place that replaces
 * mailList and redraws. Cards come back to it through RefreshMail, and deleting read mails goes
 * through it as well. The delete button's visibility follows from mailList, so it is updated after
 * the list.
 */
#include "features/lobby/mail/ControlCommunityMailManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "net/mail/ApiMailBoxDeleteAll.h"
#include "net/mail/ApiMailBoxGet.h"
#include "features/lobby/mail/ControlCommunityMailItem.h"
#include "features/lobby/mail/MailSteps.h"
#include "frame/localisation/L.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

std::string MailTabToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

}  // namespace

engine::Task<void> ControlCommunityMailManager::SetupAsync() {
    if (!isInitialized) {
        // Set before any await, so a second call during the first load does not subscribe the
        // button again.
        isInitialized = true;
        engine::Ref<ControlCommunityMailManager> owner = this;
        // Without a ScrollRect the pool gets an empty parent handle. The callback gives a card its
        // way back to this manager, and the card's action tests the handle before using it.
        controlItemPooling.emplace(MailItemTemplate, ScrollRect ? ScrollRect->content : engine::Ref<engine::RectTransform>(),
                                   [owner](ControlCommunityMailItem& card) {
                                       card.SetAction([owner] {
                                           if (owner) owner->RefreshMail();
                                       });
                                   });
        if (ButtonDeleteAllMail)
            AddSubscription(ButtonDeleteAllMail->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
                VodiVoza::LoomTaskExtension::Run(DeleteAllMailAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
            }));
    }
    co_await RefreshMailAsync();
}

void ControlCommunityMailManager::RefreshMail() {
    VodiVoza::LoomTaskExtension::Run(RefreshMailAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlCommunityMailManager::RefreshMailAsync() {
    engine::Ref<ControlCommunityMailManager> self = this;
    Api::ApiMailBoxGet request(MailTabToken());
    const bool fetched = co_await MailSteps::SendUnderLoading(&request);
    // On failure the function leaves before mailList is touched, so the cards and the list still
    // match; actionRefresh is not called either.
    if (!self || !fetched) co_return;
    mailList = std::move(request.Mails);
    // Sorting comes before drawing because cards are taken from the pool in list order.
    MailSteps::SortByState(mailList);
    if (controlItemPooling) {
        // Hides the cards of the last draw, so a shorter mailbox leaves no old ones behind.
        controlItemPooling->HideAllItems();
        for (const Models::Mail& mail : mailList)
            if (ControlCommunityMailItem* card = controlItemPooling->GetItem()) card->Setup(mail);
    }
    // An empty mailbox has no READ_ALL mail, so the button is hidden then too.
    if (ButtonDeleteAllMail) ButtonDeleteAllMail->GetGameObject().SetActive(AnyReadAll());
    if (actionRefresh) actionRefresh();
}

bool ControlCommunityMailManager::AnyReadAll() const {
    return std::any_of(mailList.begin(), mailList.end(), [](const Models::Mail& mail) { return mail.State == Models::MailState::READ_ALL; });
}

engine::Task<void> ControlCommunityMailManager::DeleteAllMailAsync() {
    // Tests the last fetched list, so no request is sent when it holds nothing to delete.
    if (!AnyReadAll()) co_return;
    engine::Ref<ControlCommunityMailManager> self = this;
    Api::ApiMailBoxDeleteAll request(MailTabToken());
    const bool deleted = co_await MailSteps::SendUnderLoading(&request);
    if (!self || !deleted) co_return;
    // The reload is awaited first, so the completion message appears after the attempt to redraw
    // the list.
    co_await RefreshMailAsync();
    MailSteps::AlertMessage(L::Get("popup.mailbox.deleteall.complete"));
}

}  // namespace Tonvale::UI
