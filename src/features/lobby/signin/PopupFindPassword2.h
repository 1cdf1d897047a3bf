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
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

class PopupFindPassword2;
struct PopupFindPassword2Args : VodiVoza::IPopupArgs<PopupFindPassword2> {
    explicit PopupFindPassword2Args(bool completed) : Completed(completed) {}
    // Not read by the popup.
    const bool Completed = false;
};

// Asks the server to start a password reset for an ID and e-mail pair; the reply's message is told in
// an alert. Only the ID is checked here, not the address's form.
class PopupFindPassword2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupFindPassword2> {
public:
    static constexpr std::string_view TypeName = "PopupFindPassword2";
    static constexpr float BackGuardSeconds = 1.0f;

    std::string PopupTitle() const override { return "find_password"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupFindPassword2>>) override { co_return; }

    // The message key of the first broken rule, or empty when the request may be sent.
    static std::string CheckFindPasswordInput(const std::string& id, const std::string& email);

    void OnClickFind();
    void OnClickBack();
    void OnClickClose();

    engine::Ref<CButton> ButtonClose;
    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonFind;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<CRichText> MessageFindPassword;
    engine::Ref<engine::InputField> InputFieldAccount;
    engine::Ref<engine::InputField> InputFieldEmail;

protected:
    void Awake() override;

private:
    static engine::Task<void> RequestReset(engine::Ref<PopupFindPassword2> self, std::string id, std::string email);
    void SetSpinner(bool onOff);
};

}  // namespace Tonvale::UI
