/*
 * Signs a player in by ID and password, by a new account or through a platform's social login. The
 * popup switches between a selection panel and an account panel, and the latter between a login
 * and a sign-up tab. Each way in locks its controls, shows the spinner and fetches a token; the
 * token is saved and the flow joins in TokenAcquired, which installs a new global user, signs it
 * in and changes the scene. Failures release the locks so that another attempt can be made. After
 * a wait, self is tested before the popup is used again.
 */
#include "features/lobby/signin/PopupLogin2.h"

#include <memory>

#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Color.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/PopupFindID.h"
#include "features/lobby/signin/PopupFindPassword2.h"
#include "features/lobby/SceneLobby.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "frame/routes/Routes.h"
#include "frame/util/Util.h"
#include "net/LoginHelper.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiGetToken.h"
#include "net/account/ApiGetTokenSocial.h"
#include "net/account/ApiSignUp.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Takes a plain pointer and ignores null, so a layout that lacks one of the widgets still works
// with the same code.
void SetLoginObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

void SetLoginInteractable(engine::Selectable* control, bool interactable) {
    if (control) control->SetInteractable(interactable);
}

std::string LoginFieldText(const engine::Ref<engine::InputField>& field) { return field ? field->GetText() : std::string(); }

}  // namespace

// Returns a message key, or an empty string when the ID passes; PopupLinkToAccount uses the same
// check. Length comes before the character test, so an ID that is both too short and has foreign
// characters is reported as "popup.login.shortaccount". An ID exactly at either limit passes the
// length test.
std::string PopupLogin2::CheckAccount(const std::string& id) {
    if (id.empty()) return "popup.login.needaccount";
    const int32_t length = engine::strings::Utf16Length(id);
    if (length < AccountMinLength || length > AccountMaxLength) return "popup.login.shortaccount";
    if (!Util::CheckIsEnglishNumber(id)) return "popup.login.accountenglishnum";
    return {};
}

std::string PopupLogin2::CheckLoginInput(const std::string& id, const std::string& password) {
    if (std::string broken = CheckAccount(id); !broken.empty()) return broken;
    if (password.empty()) return "popup.login.needpassword";
    const int32_t length = engine::strings::Utf16Length(password);
    // Login has its own lower limit and message key, separate from those of sign-up, while the
    // upper limit is shared. Changing the sign-up minimum therefore does not shut out existing
    // shorter passwords.
    if (length < PasswordMinLength || length > PasswordMaxLength) return "popup.login.shortpassword";
    return {};
}

std::string PopupLogin2::CheckSignUpInput(const std::string& id, const std::string& password,
                                          const std::string& passwordCheck) {
    if (std::string broken = CheckAccount(id); !broken.empty()) return broken;
    if (password.empty()) return "popup.login.needpassword";
    const int32_t length = engine::strings::Utf16Length(password);
    if (length < PasswordSignUpMinLength || length > PasswordMaxLength) return "popup.login.shortpasswordsignup";
    // The repetition is looked at last: an empty one gets its own message, and a difference is
    // reported only after the password has met the length rule.
    if (passwordCheck.empty()) return "popup.login.needpasswordcheck";
    if (passwordCheck != password) return "popup.login.notpasswordcheck";
    return {};
}

void PopupLogin2::Awake() {
    // Each social button is shown on exactly one platform string; on any other platform both are
    // hidden.
    const std::string platform = engine::Application::Platform();
    SetLoginObjectActive(ButtonGoogle.Get(), platform == "Android");
    SetLoginObjectActive(ButtonGamecenter.Get(), platform == "IPhonePlayer");
    auto bind = [this](const engine::Ref<CButton>& button, void (PopupLogin2::*handler)()) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, handler](const engine::Unit&) { (this->*handler)(); }));
    };
    // These two are subscribed by hand because their handler needs the platform as an argument,
    // while bind takes only member functions without parameters.
    if (ButtonGamecenter)
        AddSubscription(ButtonGamecenter->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { OnClickSocial(LoginSocialPlatform::GAMECENTER); }));
    if (ButtonGoogle)
        AddSubscription(ButtonGoogle->OnClickAsObservable().Subscribe(
            [this](const engine::Unit&) { OnClickSocial(LoginSocialPlatform::GOOGLE); }));
    bind(ButtonAccount, &PopupLogin2::OnClickAccount);
    bind(ButtonTabLogin, &PopupLogin2::OnClickTabLogin);
    bind(ButtonTabSignUp, &PopupLogin2::OnClickTabSignUp);
    bind(ButtonCloseAccount, &PopupLogin2::OnClickCloseAccount);
    bind(ButtonFindID, &PopupLogin2::OnClickFindID);
    bind(ButtonFindPassword, &PopupLogin2::OnClickFindPassword);
    bind(ButtonLogin, &PopupLogin2::OnClickLogin);
    bind(ButtonSignUpOK, &PopupLogin2::OnClickSignUp);
    // The setting holds the ID of the last accepted login, sign-up or link, not an e-mail address,
    // so it can be put straight into the ID field.
    if (InputFieldID) InputFieldID->SetText(UserConfigs::AccountEmail.Value());
}

engine::Task<void> PopupLogin2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupLogin2>>) {
    SceneManager::PlaySfx("sfx/sfx_button_enter", 1.0f, 0.0f);
    co_return;
}

void PopupLogin2::OnClickAccount() {
    SetLoginObjectActive(RectAccount.Get(), true);
    SetLoginObjectActive(RectSelect.Get(), false);
    // Going through the tab handler puts the panel into a known state, with the login tab open and
    // its message cleared, whichever tab was open when the panel was last left.
    OnClickTabLogin();
    if (ButtonTabLogin) engine::EventSystem::SetSelectedGameObject(&ButtonTabLogin->GetGameObject());
}

// The open tab's button is the one that cannot be pressed, and OnClickTabSignUp sets the exact
// reverse. Both handlers must cover the same four objects, or two tabs could show at once. Typed
// text is kept; only the message of the tab being opened is cleared.
void PopupLogin2::OnClickTabLogin() {
    SetLoginInteractable(ButtonTabLogin.Get(), false);
    SetLoginInteractable(ButtonTabSignUp.Get(), true);
    SetLoginObjectActive(RectTabLogin.Get(), true);
    SetLoginObjectActive(RectTabSignUp.Get(), false);
    SetMessageLogin("");
}

void PopupLogin2::OnClickTabSignUp() {
    SetLoginInteractable(ButtonTabLogin.Get(), true);
    SetLoginInteractable(ButtonTabSignUp.Get(), false);
    SetLoginObjectActive(RectTabLogin.Get(), false);
    SetLoginObjectActive(RectTabSignUp.Get(), true);
    SetMessageSignUp("");
}

void PopupLogin2::OnClickCloseAccount() {
    SetLoginObjectActive(RectSelect.Get(), true);
    SetLoginObjectActive(RectAccount.Get(), false);
}

void PopupLogin2::OnClickFindID() {
    PopupManager::ShowPopup<PopupFindID>(PopupFindIDArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void PopupLogin2::OnClickFindPassword() {
    PopupManager::ShowPopup<PopupFindPassword2>(PopupFindPassword2Args(false), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void PopupLogin2::OnClickLogin() {
    const std::string id = LoginFieldText(InputFieldID);
    const std::string password = LoginFieldText(InputFieldPassword);
    if (const std::string broken = CheckLoginInput(id, password); !broken.empty()) {
        SetMessageLogin(L::Get(broken));
        return;
    }
    // The strings are copied into the task, which goes on after this handler and its locals are
    // gone.
    StartTask(TryLogin(this, id, password));
}

void PopupLogin2::OnClickSignUp() {
    const std::string id = LoginFieldText(InputFieldSignUpID);
    const std::string password = LoginFieldText(InputFieldSignUpPassword);
    const std::string passwordCheck = LoginFieldText(InputFieldSignUpPasswordCheck);
    if (const std::string broken = CheckSignUpInput(id, password, passwordCheck); !broken.empty()) {
        SetMessageSignUp(L::Get(broken));
        return;
    }
    StartTask(TrySignUp(this, id, password));
}

void PopupLogin2::OnClickSocial(LoginSocialPlatform platform) { StartTask(TrySocialLogin(this, platform)); }

// Besides the login fields this locks the sign-up tab button, so that the tab cannot be switched
// during a request.
void PopupLogin2::SetLoginControlsLocked(bool locked) {
    SetLoginInteractable(InputFieldID.Get(), !locked);
    SetLoginInteractable(InputFieldPassword.Get(), !locked);
    SetLoginInteractable(ButtonLogin.Get(), !locked);
    SetLoginInteractable(ButtonTabSignUp.Get(), !locked);
    // What follows concerns only the sign-up tab button, so there is nothing left to do without
    // it.
    if (!ButtonTabSignUp) return;
    if (auto* image = ButtonTabSignUp->GetGameObject().GetComponent<engine::Image>()) {
        // The colour is copied, changed and written back so that only alpha differs: locking makes
        // the image fully transparent, and unlocking sets alpha to 1.0 rather than to a remembered
        // value.
        engine::Color color = image->color;
        color.a = locked ? 0.0f : 1.0f;
        image->color = color;
    }
    if (!locked) SetLoginObjectActive(ButtonTabSignUp.Get(), true);
}

// The counterpart for sign-up locks the login tab button, again to hold the tab in place, but does
// not fade it.
void PopupLogin2::SetSignUpControlsLocked(bool locked) {
    SetLoginInteractable(InputFieldSignUpID.Get(), !locked);
    SetLoginInteractable(InputFieldSignUpPassword.Get(), !locked);
    SetLoginInteractable(InputFieldSignUpPasswordCheck.Get(), !locked);
    SetLoginInteractable(ButtonSignUpOK.Get(), !locked);
    SetLoginInteractable(ButtonTabLogin.Get(), !locked);
}

void PopupLogin2::SetSocialButtonsLocked(bool locked) {
    SetLoginInteractable(ButtonGoogle.Get(), !locked);
    SetLoginInteractable(ButtonGamecenter.Get(), !locked);
}

void PopupLogin2::SetSpinner(bool onOff) {
    if (CtrLoading) CtrLoading->SetLoading(onOff, LoadingType::BASIC, false);
}

void PopupLogin2::SetMessageLogin(const std::string& text) {
    if (MessageLogin) MessageLogin->SetText(text);
}

void PopupLogin2::SetMessageSignUp(const std::string& text) {
    if (MessageSignUp) MessageSignUp->SetText(text);
}

engine::Task<void> PopupLogin2::TryLogin(engine::Ref<PopupLogin2> self, std::string id, std::string password) {
    self->SetLoginControlsLocked(true);
    self->SetSpinner(true);
    self->SetMessageLogin(L::Get("scene.login.login.progress"));
    Api::ApiGetToken request(id, password);
    co_await request.Send();
    if (!self) co_return;
    // A successful reply without a token is treated as a failure, which also guards the
    // dereference below.
    if (request.Response && request.Response->IsSucceed && request.Token) {
        UserConfigs::AccountEmail.SetValue(id);
        self->SetMessageLogin(L::Get("scene.login.login.success"));
        // Must come before TokenAcquired, which is handed only the platform and not the token.
        UserConfigs::SaveUserToken(*request.Token);
        co_await TokenAcquired(self, LoginSocialPlatform::LOCAL);
        co_return;
    }
    // With no response at all the text is empty, which at least removes the progress message. The
    // controls are unlocked last, once message and spinner are settled.
    self->SetMessageLogin(request.Response ? request.Response->Message : std::string());
    self->SetSpinner(false);
    self->SetLoginControlsLocked(false);
}

// Follows the same steps as TryLogin with the sign-up tab's message and lock. A new account gets
// its token in the sign-up reply, so no separate login request is needed before TokenAcquired.
engine::Task<void> PopupLogin2::TrySignUp(engine::Ref<PopupLogin2> self, std::string id, std::string password) {
    self->SetSignUpControlsLocked(true);
    self->SetMessageSignUp(L::Get("scene.login.login.progress"));
    self->SetSpinner(true);
    Api::ApiSignUp request(id, password);
    co_await request.Send();
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed && request.Token) {
        UserConfigs::AccountEmail.SetValue(id);
        self->SetMessageSignUp(L::Get("scene.login.login.success"));
        UserConfigs::SaveUserToken(*request.Token);
        co_await TokenAcquired(self, LoginSocialPlatform::LOCAL);
        co_return;
    }
    self->SetMessageSignUp(request.Response ? request.Response->Message : std::string());
    self->SetSpinner(false);
    self->SetSignUpControlsLocked(false);
}

engine::Task<void> PopupLogin2::TrySocialLogin(engine::Ref<PopupLogin2> self, LoginSocialPlatform platform) {
    // Both buttons are locked together because GetSocialSecret leaves its outcome in LoginHelper's
    // static success and secret; a second attempt from this popup could overwrite them while the
    // first is still running.
    self->SetSocialButtonsLocked(true);
    self->SetSpinner(true);
    self->SetMessageLogin(L::Get("scene.login.login.progress"));
    co_await LoginHelper::GetSocialSecret(platform);
    if (!self) co_return;
    if (!LoginHelper::success) {
        self->SetSpinner(false);
        self->SetSocialButtonsLocked(false);
        PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.login.social.fail")), true,
                                            IndicatorFlags::DO_NOT_OVERRIDE);
        co_return;
    }
    Api::ApiGetTokenSocial request(platform, LoginHelper::secret);
    co_await request.Send();
    if (!self) co_return;
    if (request.Response && request.Response->IsSucceed && request.Token) {
        UserConfigs::SaveUserToken(*request.Token);
        co_await TokenAcquired(self, platform);
        // TokenAcquired releases the login and sign-up controls on failure but not the social
        // buttons, so that is done here. After a successful sign-in the popup may already be gone,
        // hence the test.
        if (self) self->SetSocialButtonsLocked(false);
        co_return;
    }
    self->SetSpinner(false);
    self->SetSocialButtonsLocked(false);
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(request.Response ? request.Response->Message : std::string()), true,
                                        IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> PopupLogin2::TokenAcquired(engine::Ref<PopupLogin2> self, LoginSocialPlatform platform) {
    // Written before the sign-in is tried, so the stored platform matches the token just saved
    // even if TryLogin fails.
    UserConfigs::AccountPlatform.SetValue(static_cast<int32_t>(platform));
    auto user = std::make_shared<User>(platform);
    // The new user replaces the global one before its sign-in is known to work, and a failure does
    // not bring the former user back. The local shared pointer keeps the object alive across the
    // wait even if the global user is replaced.
    Global::SetUser(user);
    const std::string progress = L::Get("scene.login.login.progress");
    self->SetMessageLogin(progress);
    // Login and sign-up both arrive with LOCAL, so the tab in use is unknown here and both
    // messages are set.
    self->SetMessageSignUp(progress);
    co_await user->TryLogin();
    if (!self) co_return;
    // No longer being a guest is the sign of success. The profile is refreshed before the scene
    // changes, and if the popup disappears during either wait, the scene change is skipped.
    if (!user->IsGuest) {
        co_await Indicator::RefreshProfile();
        if (!self) co_return;
        self->SetSpinner(false);
        AmplitudeManager::SetUser(true);
        self->SetMessageLogin(L::Get("scene.login.login.success"));
        self->result = true;
        // The exhibition kiosk starts each visitor at its questions.
        if (Util::IsFestival())
            Routes::SceneToFestival();
        else
            SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
        // Comes last because it can take this popup with it; result is already set and self is not
        // used afterwards.
        PopupManager::CloseAllPopup();
        co_return;
    }
    // The token stays stored: the next start tries it on its own.
    self->SetMessageLogin(user->Message);
    self->SetMessageSignUp(user->Message);
    self->SetSpinner(false);
    // Both locks are released for the same reason that both messages are set: either tab may have
    // started this.
    self->SetLoginControlsLocked(false);
    self->SetSignUpControlsLocked(false);
}

}  // namespace Tonvale::UI
