/*
 * Checks the three password fields on the device, sends a single change request and reports the
 * outcome. Awake binds the buttons; the reset click runs CheckResetInput and either writes the
 * broken rule into the popup's message or starts the ResetPassword task. That task holds the popup
 * by Ref and tests it again after the request, because the player may have closed the popup
 * meanwhile.
 */
#include "features/lobby/signin/PopupResetPassword.h"

#include <memory>

#include "engine/base/Strings.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/AccountAlerts.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiResetPassword.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

// Both ends are allowed: 6 and 21 units pass, 5 and 22 do not. The count is in UTF-16 units, not
// in the bytes of the string.
bool ResetPasswordLengthFits(const std::string& password) {
    const int32_t length = engine::strings::Utf16Length(password);
    return length >= PopupResetPassword::PasswordMinLength && length <= PopupResetPassword::PasswordMaxLength;
}

std::string ResetFieldText(const engine::Ref<engine::InputField>& field) { return field ? field->GetText() : std::string(); }

}  // namespace

std::string PopupResetPassword::CheckResetInput(const std::string& oldPassword, const std::string& newPassword,
                                                const std::string& newPasswordConfirm) {
    // Empty fields are tested before lengths, so a blank field gets its own message and not the
    // length one.
    if (oldPassword.empty() || newPassword.empty() || newPasswordConfirm.empty()) return "popup.login.needpassword";
    // A password that is too long gives this key as well: old "abcdef" with a new one of 22
    // letters ends here, before the two new entries are compared.
    if (!ResetPasswordLengthFits(oldPassword) || !ResetPasswordLengthFits(newPassword) || !ResetPasswordLengthFits(newPasswordConfirm))
        return "popup.login.shortpassword";
    if (newPasswordConfirm != newPassword) return "popup.login.notpasswordcheck";
    return {};
}

void PopupResetPassword::Awake() {
    auto bind = [this](const engine::Ref<CButton>& button, void (PopupResetPassword::*handler)()) {
        // A button that is not set is skipped. The subscription is handed to the popup because the
        // handler captures a bare this.
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, handler](const engine::Unit&) { (this->*handler)(); }));
    };
    bind(ButtonClose, &PopupResetPassword::OnClickClose);
    bind(ButtonBack, &PopupResetPassword::OnClickBack);
    bind(ButtonReset, &PopupResetPassword::OnClickReset);
}

void PopupResetPassword::OnClickReset() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_alter", 1.0f, 0.0f);
    const std::string oldPassword = ResetFieldText(InputFieldOldPassword);
    const std::string newPassword = ResetFieldText(InputFieldNewPassword);
    const std::string confirm = ResetFieldText(InputFieldNewPasswordConfirm);
    if (const std::string broken = CheckResetInput(oldPassword, newPassword, confirm); !broken.empty()) {
        if (MessageResetPassword) MessageResetPassword->SetText(L::Get(broken));
        return;
    }
    // The confirmation is what is sent as the new password.
    StartTask(ResetPassword(this, oldPassword, confirm));
}

void PopupResetPassword::OnClickBack() {
    // With time at 0.4 the press is ignored; from 1.0 on it closes the popup. Setting time back to
    // zero makes an immediate second press fail the same test.
    if (time < BackGuardSeconds) return;
    time = 0.0f;
    Close();
}

void PopupResetPassword::OnClickClose() { Close(); }

void PopupResetPassword::SetSpinner(bool onOff) {
    if (CtrLoading) CtrLoading->SetLoading(onOff, LoadingType::BASIC, false);
}

// The strings are taken by value, since the click handler's locals are gone while the request is
// still waiting.
engine::Task<void> PopupResetPassword::ResetPassword(engine::Ref<PopupResetPassword> self, std::string oldPassword,
                                                     std::string newPassword) {
    self->SetSpinner(true);
    const auto user = Global::User();
    Api::ApiResetPassword request(oldPassword, newPassword, user ? user->Token : std::string());
    co_await request.Send();
    if (!self) co_return;
    self->SetSpinner(false);
    if (request.Response && request.Response->IsSucceed) {
        co_await AlertThenClosePopup(self.Get(), L::Get("popup.userprofile.apply.success"));
        co_return;
    }
    // A request that got no response at all also lands here, with an empty message.
    ShowAccountAlert(request.Response ? request.Response->Message : std::string());
}

}  // namespace Tonvale::UI
