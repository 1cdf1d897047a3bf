#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class InputField;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

class PopupResetPassword;
struct PopupResetPasswordArgs : VodiVoza::IPopupArgs<PopupResetPassword> {
    explicit PopupResetPasswordArgs(bool completed) : Completed(completed) {}
    // Not read by the popup.
    const bool Completed = false;
};

// Changes the signed-in ID account's password: the old one, then the new one twice. The server answers
// a change with a fresh token, which the request stores in place of the old one.
class PopupResetPassword : public Popup, public VodiVoza::IPopupSetupAsync<PopupResetPassword> {
public:
    static constexpr std::string_view TypeName = "PopupResetPassword";
    static constexpr int32_t PasswordMinLength = 6;
    static constexpr int32_t PasswordMaxLength = 21;
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "setting_reset_password"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupResetPassword>>) override { co_return; }

    // The message key of the first broken rule, or empty when the change may be sent.
    static std::string CheckResetInput(const std::string& oldPassword, const std::string& newPassword,
                                       const std::string& newPasswordConfirm);

    void OnClickReset();
    void OnClickBack();
    void OnClickClose();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonReset;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<CRichText> MessageResetPassword;
    engine::Ref<engine::InputField> InputFieldOldPassword;
    engine::Ref<engine::InputField> InputFieldNewPassword;
    engine::Ref<engine::InputField> InputFieldNewPasswordConfirm;

protected:
    void Awake() override;

private:
    static engine::Task<void> ResetPassword(engine::Ref<PopupResetPassword> self, std::string oldPassword, std::string newPassword);
    void SetSpinner(bool onOff);
};

}  // namespace Tonvale::UI
