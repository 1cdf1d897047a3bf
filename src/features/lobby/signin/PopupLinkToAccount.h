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
class Animation;
class InputField;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

class PopupLinkToAccount;
struct PopupLinkToAccountArgs : VodiVoza::IPopupArgs<PopupLinkToAccount> {
    explicit PopupLinkToAccountArgs(bool completed) : Completed(completed) {}
    // Not read by the popup.
    const bool Completed = false;
};

// Gives an account made through the games-service sign-in an ID and password of its own. A link
// signs in again with the same stored token and restarts at the home scene.
class PopupLinkToAccount : public Popup, public VodiVoza::IPopupSetupAsync<PopupLinkToAccount> {
public:
    static constexpr std::string_view TypeName = "PopupLinkToAccount";
    static constexpr std::string_view OpenClip = "POPUP.default";
    static constexpr int32_t PasswordMinLength = 6;
    static constexpr int32_t PasswordMaxLength = 21;
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "link_account"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupLinkToAccount>>) override { co_return; }

    // The message key of the first broken input rule, or empty when the inputs pass.
    static std::string CheckLinkInput(const std::string& id, const std::string& password, const std::string& passwordCheck);

    void OnClickSignUpOK();
    void OnClickBack();
    void OnClickClose();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<engine::InputField> InputFieldSignUpID;
    engine::Ref<engine::InputField> InputFieldSignUpPassword;
    engine::Ref<engine::InputField> InputFieldSignUpPasswordCheck;
    engine::Ref<CButton> ButtonSignUpOK;
    engine::Ref<CRichText> MessageSignUp;
    engine::Ref<engine::Animation> AnimationPopup;

    // The account was linked and signed in again; read after the popup has closed.
    bool Result() const { return result; }

protected:
    void Awake() override;

private:
    static engine::Task<void> TrySignUp(engine::Ref<PopupLinkToAccount> self, std::string id, std::string password);
    static engine::Task<void> TokenAcquired(engine::Ref<PopupLinkToAccount> self);
    // The opening clip played backwards, then the close.
    static engine::Task<void> ClosePopupAsync(engine::Ref<PopupLinkToAccount> self);

    void SetControlsLocked(bool locked);
    void SetSpinner(bool onOff);
    void SetMessage(const std::string& text);

    bool result = false;
};

}  // namespace Tonvale::UI
