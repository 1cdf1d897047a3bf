#pragma once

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
class RectTransform;
}  // namespace engine

namespace Tonvale {
enum class LoginSocialPlatform : int32_t;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlLoading;

class PopupLogin2;
struct PopupLoginArgs : VodiVoza::IPopupArgs<PopupLogin2> {};

// Where a player who is not signed in gets an account token: by ID and password, by a new ID and
// password, or by the games-service sign-in. A success stores the token, runs the full sign-in and
// opens the home scene with every popup closed. The back key leaves it open.
class PopupLogin2 : public Popup, public VodiVoza::IPopupSetupAsync<PopupLogin2> {
public:
    static constexpr std::string_view TypeName = "PopupLogin2";

    static constexpr int32_t AccountMinLength = 6;
    static constexpr int32_t AccountMaxLength = 15;
    static constexpr int32_t PasswordMinLength = 5;
    static constexpr int32_t PasswordSignUpMinLength = 8;
    static constexpr int32_t PasswordMaxLength = 21;

    std::string PopupTitle() const override { return "login"; }
    // The back key does nothing here.
    void ClosePopup() override {}
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupLogin2>> popupArgs) override;

    // The rules of an account ID, in order (empty, 6 to 15 characters, letters and digits only): the
    // message key of the first broken one, or empty.
    static std::string CheckAccount(const std::string& id);
    // The message key of the first broken input rule, or empty when the inputs pass.
    static std::string CheckLoginInput(const std::string& id, const std::string& password);
    static std::string CheckSignUpInput(const std::string& id, const std::string& password,
                                        const std::string& passwordCheck);

    // The button handlers.
    void OnClickAccount();
    void OnClickTabLogin();
    void OnClickTabSignUp();
    void OnClickCloseAccount();
    void OnClickLogin();
    void OnClickSignUp();
    void OnClickFindID();
    void OnClickFindPassword();
    void OnClickSocial(LoginSocialPlatform platform);

    engine::Ref<engine::RectTransform> RectAccount;
    engine::Ref<engine::RectTransform> RectSelect;
    engine::Ref<CButton> ButtonTabLogin;
    engine::Ref<CButton> ButtonTabSignUp;
    engine::Ref<CButton> ButtonCloseAccount;
    engine::Ref<engine::RectTransform> RectTabLogin;
    engine::Ref<engine::RectTransform> RectTabSignUp;
    engine::Ref<ControlLoading> CtrLoading;
    engine::Ref<CButton> ButtonGoogle;
    engine::Ref<CButton> ButtonGamecenter;
    engine::Ref<CButton> ButtonAccount;
    engine::Ref<CButton> ButtonLogin;
    engine::Ref<engine::InputField> InputFieldID;
    engine::Ref<engine::InputField> InputFieldPassword;
    engine::Ref<CRichText> MessageLogin;
    engine::Ref<CButton> ButtonFindID;
    engine::Ref<CButton> ButtonFindPassword;
    engine::Ref<engine::InputField> InputFieldSignUpID;
    engine::Ref<engine::InputField> InputFieldSignUpPassword;
    engine::Ref<engine::InputField> InputFieldSignUpPasswordCheck;
    engine::Ref<CButton> ButtonSignUpOK;
    engine::Ref<CRichText> MessageSignUp;
    engine::Ref<engine::Animation> AnimationPopup;

    // A sign-in through this popup has succeeded.
    bool Result() const { return result; }

protected:
    // Shows the platform's social button and binds every button; pre-fills the login ID.
    void Awake() override;

private:
    static engine::Task<void> TryLogin(engine::Ref<PopupLogin2> self, std::string id, std::string password);
    static engine::Task<void> TrySignUp(engine::Ref<PopupLogin2> self, std::string id, std::string password);
    static engine::Task<void> TrySocialLogin(engine::Ref<PopupLogin2> self, LoginSocialPlatform platform);
    static engine::Task<void> TokenAcquired(engine::Ref<PopupLogin2> self, LoginSocialPlatform platform);

    void SetLoginControlsLocked(bool locked);
    void SetSignUpControlsLocked(bool locked);
    // Locked while a social attempt runs, so two sign-ins never replace the current user at once.
    void SetSocialButtonsLocked(bool locked);
    void SetSpinner(bool onOff);
    void SetMessageLogin(const std::string& text);
    void SetMessageSignUp(const std::string& text);

    bool result = false;
};

}  // namespace Tonvale::UI
