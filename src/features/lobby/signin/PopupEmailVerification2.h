#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class InputField;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

class PopupEmailVerification2;
struct PopupEmailVerification2Args : VodiVoza::IPopupArgs<PopupEmailVerification2> {
    explicit PopupEmailVerification2Args(bool changeEmail) : ChangeEmail(changeEmail) {}
    // A new address for a verified account from the settings, rather than the sign-in's step.
    const bool ChangeEmail = false;
};

// Binds an e-mail address to an ID account by a code the server mails. Nothing is sent before both
// consents are on; after a send the send button rests for 10 s and the code is good for 600 s, both
// counted down on screen. During the sign-in the back key leaves it open.
class PopupEmailVerification2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupEmailVerification2> {
public:
    static constexpr std::string_view TypeName = "PopupEmailVerification2";
    static constexpr double ResendLockSeconds = 10.0;
    static constexpr double CodeValiditySeconds = 600.0;
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "email_verification"; }
    // Closes only when an address is being changed from the settings.
    void ClosePopup() override;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupEmailVerification2>> popupArgs) override;

    // An address as the account popups take it: not ending with "." once trimmed, read whole by the
    // mail-address parser, and nothing but the address (no display name, no angle brackets).
    static bool IsValidEmail(std::string_view text);
    // "mm:ss" of whole minutes and whole seconds, the seconds cut down.
    static std::string FormatRemainTime(double seconds);

    void OnClickSendMail();
    void OnClickVerification();
    void OnClickBack();
    void OnClickClose();
    void OnClickPersonalInformationLink();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonSendMail;
    engine::Ref<CButton> ButtonVerification;
    engine::Ref<CButton> ButtonPersonalInformationLink;
    engine::Ref<engine::Toggle> ToggleOlderThan14;
    engine::Ref<engine::Toggle> TogglePermissionPersonalInformation;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<CRichText> MessageEmail;
    engine::Ref<CRichText> TextRemainButtonTime;
    engine::Ref<CRichText> TextRemainVerificationTime;
    engine::Ref<engine::InputField> InputFieldEmail;
    engine::Ref<engine::InputField> InputFieldVerification;

    // The code was accepted; read after the popup has closed.
    bool Result() const { return result; }
    bool ChangeEmail() const { return changeEmail; }
    double RemainInactiveSendEmailButtonTime() const { return remainInactiveSendEmailButtonTime; }
    double RemainVerificationTime() const { return remainVerificationTime; }

protected:
    // Binds the buttons and the consents, and switches both consents off.
    void Awake() override;
    // Counts both timers down and applies the button rules.
    void Update() override;

private:
    static engine::Task<void> SendMail(engine::Ref<PopupEmailVerification2> self, std::string address);
    static engine::Task<void> VerifyCode(engine::Ref<PopupEmailVerification2> self, std::string code);

    void ApplyButtonRules();
    // Shows each countdown while its timer runs, with the time left.
    void ShowCountdowns();
    void SetMessage(const std::string& text);
    void SetSpinner(bool onOff);

    double remainInactiveSendEmailButtonTime = 0.0;
    double remainVerificationTime = 0.0;
    bool changeEmail = false;
    bool checkOlderThan14 = false;
    bool checkPermissionPersonalInformation = false;
    bool result = false;
};

}  // namespace Tonvale::UI
