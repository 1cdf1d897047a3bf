/*
 * Checks an ID and e-mail pair, then asks the server to start the reset and shows its reply.
 * Broken input is reported in the popup's own message line and sends nothing; a server reply
 * appears in an alert instead. The request runs as a popup task started by OnClickFind, and on
 * success the alert is followed by the close.
 */
#include "features/lobby/signin/PopupFindPassword2.h"

#include <memory>

#include "engine/base/Strings.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/AccountAlerts.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiRequestResetPassword.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

// The first broken rule wins, so two empty fields give "popup.login.needaccount". Length is
// counted in UTF-16 units with both bounds allowed, using PopupLogin2's constants so that the
// limits stay the same as at login.
std::string PopupFindPassword2::CheckFindPasswordInput(const std::string& id, const std::string& email) {
    if (id.empty()) return "popup.login.needaccount";
    if (email.empty()) return "popup.login.needemail";
    const int32_t length = engine::strings::Utf16Length(id);
    if (length < PopupLogin2::AccountMinLength || length > PopupLogin2::AccountMaxLength) return "popup.login.shortaccount";
    if (!Util::CheckIsEnglishNumber(id)) return "popup.login.accountenglishnum";
    return {};
}

void PopupFindPassword2::Awake() {
    auto bind = [this](const engine::Ref<CButton>& button, void (PopupFindPassword2::*handler)()) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, handler](const engine::Unit&) { (this->*handler)(); }));
    };
    bind(ButtonClose, &PopupFindPassword2::OnClickClose);
    bind(ButtonBack, &PopupFindPassword2::OnClickBack);
    bind(ButtonFind, &PopupFindPassword2::OnClickFind);
}

void PopupFindPassword2::OnClickFind() {
    const std::string id = InputFieldAccount ? InputFieldAccount->GetText() : std::string();
    const std::string email = InputFieldEmail ? InputFieldEmail->GetText() : std::string();
    if (const std::string broken = CheckFindPasswordInput(id, email); !broken.empty()) {
        if (MessageFindPassword) MessageFindPassword->SetText(L::Get(broken));
        return;
    }
    StartTask(RequestReset(this, id, email));
}

void PopupFindPassword2::OnClickBack() {
    // A press while time is below 1.0 is dropped and one at exactly 1.0 passes. Resetting time to
    // zero makes an immediate second press fail the same test.
    if (time < BackGuardSeconds) return;
    time = 0.0f;
    Close();
}

void PopupFindPassword2::OnClickClose() { Close(); }

void PopupFindPassword2::SetSpinner(bool onOff) {
    if (CtrLoading) CtrLoading->SetLoading(onOff, LoadingType::BASIC, false);
}

engine::Task<void> PopupFindPassword2::RequestReset(engine::Ref<PopupFindPassword2> self, std::string id, std::string email) {
    self->SetSpinner(true);
    // With no user at all the token is empty too, so the user is tested before IsGuest is read.
    const auto user = Global::User();
    // A guest sends the empty token.
    Api::ApiRequestResetPassword request(id, email, user && !user->IsGuest ? user->Token : std::string());
    co_await request.Send();
    // The popup may be gone after the wait, and the spinner is its own, so self is tested before
    // anything else is touched.
    if (!self) co_return;
    self->SetSpinner(false);
    const std::string message = request.Response ? request.Response->Message : std::string();
    if (request.Response && request.Response->IsSucceed) {
        co_await AlertThenClosePopup(self.Get(), message);
        co_return;
    }
    ShowAccountAlert(message);
}

}  // namespace Tonvale::UI
