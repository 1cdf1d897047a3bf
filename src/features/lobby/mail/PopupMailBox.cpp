/*
 * Lists the player's mails and lets the server delete the read ones. Refresh is the one path that
 * fills the rows: SetupAsync runs it on opening and DeleteAllReadMail runs it again after a
 * successful delete. It reuses the rows in MailItems and hands each filled row the mailbox itself,
 * while MailSelected passes a chosen mail to the detail panel. The requests are awaited, so a Ref
 * to the popup is tested before members are used again.
 */
#include "features/lobby/mail/PopupMailBox.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "net/mail/ApiMailBoxDeleteAll.h"
#include "net/mail/ApiMailBoxGet.h"
#include "features/lobby/mail/ControlMailDetail.h"
#include "features/lobby/mail/ControlMailItem.h"
#include "features/lobby/mail/MailSteps.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;

namespace {

// Read afresh for each request; without a user the token is empty.
std::string MailBoxToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

// Does nothing when the detail panel or its loading control is absent, so callers needn't test for
// either.
void SetMailBoxLoading(const engine::Ref<UI::ControlMailDetail>& detail, bool on) {
    if (detail && detail->ControlLoading) detail->ControlLoading->SetLoading(on, LoadingType::BASIC, false);
}

}  // namespace

void PopupMailBox::Awake() {
    if (ButtonDeleteReadAll)
        AddSubscription(ButtonDeleteReadAll->OnClickAsObservable().ThrottleFirst(DeleteThrottleSeconds).Subscribe([this](const engine::Unit&) {
            VodiVoza::LoomTaskExtension::Run(DeleteAllReadMail(), VodiVoza::LoomTaskLevel::LEVEL_0);
        }));
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // A press at 0.6 seconds is ignored and one at exactly 1.0 passes. Setting time back
            // to zero makes a further press fail this test until the delay has run again.
            if (time < BackButtonDelay) return;
            time = 0.0f;
            Close();
        }));
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

engine::Task<void> PopupMailBox::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupMailBox>>) {
    co_await Refresh();
}

engine::Task<void> PopupMailBox::Refresh() {
    engine::Ref<PopupMailBox> self = this;
    Api::ApiMailBoxGet request(MailBoxToken());
    co_await request.Send();
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(request.Response->Message), true,
                                                              IndicatorFlags::DO_NOT_OVERRIDE);
        // The mailbox is closed only after the alert has been awaited. It may have gone in the
        // meantime, hence the second test of self.
        co_await alert;
        if (self) self->Close();
        co_return;
    }
    std::vector<Models::Mail> mails = std::move(request.Mails);
    const size_t count = mails.size();
    // Adds only the rows that are lacking: with 3 rows and 5 mails, two are created. If 2 mails
    // come next time, rows 2 to 4 are hidden below. Without a template or parent no row is added,
    // which is why the fill loop is bounded by MailItems.size() too.
    while (MailItems.size() < count && MailItemTemplate && RectParent) {
        engine::Ref<engine::GameObject> row = engine::Instantiate(MailItemTemplate->GetGameObject(), &RectParent->GetGameObject());
        row->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        row->GetTransform().SetLocalScale(engine::Vector3::One());
        MailItems.emplace_back(row->GetComponent<ControlMailItem>());
    }
    for (size_t i = count; i < MailItems.size(); ++i)
        if (MailItems[i]) MailItems[i]->GetGameObject().SetActive(false);
    // Must come before the fill, since row i shows mails[i].
    MailSteps::SortByState(mails);
    for (size_t i = 0; i < count && i < MailItems.size(); ++i) {
        if (!MailItems[i]) continue;
        MailItems[i]->GetGameObject().SetActive(true);
        MailItems[i]->Setup(mails[i], this);
    }
    // Any mail enables the button, read or not; the request names no mails and leaves the choice
    // to the server.
    if (ButtonDeleteReadAll) ButtonDeleteReadAll->SetInteractable(count > 0);
    if (RectNoMail) RectNoMail->GetGameObject().SetActive(count == 0);
}

void PopupMailBox::MailSelected(const Models::Mail& mail) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_deco_in");
    if (ControlMailDetail) VodiVoza::LoomTaskExtension::Run(ControlMailDetail->SetupAsync(mail, this), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupMailBox::DeleteAllReadMail() {
    engine::Ref<PopupMailBox> self = this;
    SetMailBoxLoading(ControlMailDetail, true);
    Api::ApiMailBoxDeleteAll request(MailBoxToken());
    co_await request.Send();
    if (!self) co_return;
    if (!request.Response->IsSucceed) {
        SetMailBoxLoading(ControlMailDetail, false);
        MailSteps::AlertMessage(request.Response->Message);
        co_return;
    }
    // The loading sign stays on until the new list is in. A failed Refresh closes the mailbox, so
    // self is tested once more.
    co_await Refresh();
    if (!self) co_return;
    SetMailBoxLoading(ControlMailDetail, false);
    MailSteps::AlertMessage(L::Get("popup.mailbox.deleteall.complete"));
}

}  // namespace Tonvale::UI
