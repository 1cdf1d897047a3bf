/*
 * Links an ID and password to the current user's account, then signs in again and moves to the
 * lobby. OnClickSignUpOK validates the fields and starts TrySignUp, which on success continues in
 * TokenAcquired and ends in ClosePopupAsync. The fields and the sign-up button stay locked across
 * that chain and are released where a step fails, so that the user can try again. Each task tests
 * self after a wait, because the popup can close meanwhile.
 */
#include "features/lobby/signin/PopupLinkToAccount.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/base/Strings.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiLinkToAccount.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

std::string LinkFieldText(const engine::Ref<engine::InputField>& field) { return field ? field->GetText() : std::string(); }

}  // namespace

// The ID is judged first by PopupLogin2's rules, then the password, then its repetition, and the
// first failure is returned. Password length is in UTF-16 units and includes both bounds: 5 units
// give "popup.login.shortpassword", 6 and 21 pass, 22 fails. A mismatch is thus reported only for
// a password that is valid in itself.
std::string PopupLinkToAccount::CheckLinkInput(const std::string& id, const std::string& password, const std::string& passwordCheck) {
    if (std::string broken = PopupLogin2::CheckAccount(id); !broken.empty()) return broken;
    if (password.empty()) return "popup.login.needpassword";
    const int32_t length = engine::strings::Utf16Length(password);
    if (length < PasswordMinLength || length > PasswordMaxLength) return "popup.login.shortpassword";
    if (passwordCheck.empty()) return "popup.login.needpasswordcheck";
    if (passwordCheck != password) return "popup.login.notpasswordcheck";
    return {};
}

void PopupLinkToAccount::Awake() {
    auto bind = [this](const engine::Ref<CButton>& button, void (PopupLinkToAccount::*handler)()) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, handler](const engine::Unit&) { (this->*handler)(); }));
    };
    bind(ButtonBack, &PopupLinkToAccount::OnClickBack);
    bind(ButtonClose, &PopupLinkToAccount::OnClickClose);
    bind(ButtonSignUpOK, &PopupLinkToAccount::OnClickSignUpOK);
}

void PopupLinkToAccount::OnClickSignUpOK() {
    const std::string id = LinkFieldText(InputFieldSignUpID);
    const std::string password = LinkFieldText(InputFieldSignUpPassword);
    const std::string passwordCheck = LinkFieldText(InputFieldSignUpPasswordCheck);
    if (const std::string broken = CheckLinkInput(id, password, passwordCheck); !broken.empty()) {
        SetMessage(L::Get(broken));
        return;
    }
    StartTask(TrySignUp(this, id, password));
}

void PopupLinkToAccount::OnClickBack() {
    // Works as in PopupFindPassword2: a press within the guard is ignored, and resetting time
    // keeps a quick second press from starting another closing task.
    if (time < BackGuardSeconds) return;
    time = 0.0f;
    result = false;
    StartTask(ClosePopupAsync(this));
}

void PopupLinkToAccount::OnClickClose() {
    result = false;
    StartTask(ClosePopupAsync(this));
}

// The casts give the list one common pointer type, and an unset reference stays null and is
// skipped. The back and close buttons are not in the list, so the popup can be left during a
// request.
void PopupLinkToAccount::SetControlsLocked(bool locked) {
    for (engine::Selectable* control : {static_cast<engine::Selectable*>(InputFieldSignUpID.Get()),
                                        static_cast<engine::Selectable*>(InputFieldSignUpPassword.Get()),
                                        static_cast<engine::Selectable*>(InputFieldSignUpPasswordCheck.Get()),
                                        static_cast<engine::Selectable*>(ButtonSignUpOK.Get())})
        if (control) control->SetInteractable(!locked);
}

void PopupLinkToAccount::SetSpinner(bool onOff) {
    if (CtrLoading) CtrLoading->SetLoading(onOff, LoadingType::BASIC, false);
}

void PopupLinkToAccount::SetMessage(const std::string& text) {
    if (MessageSignUp) MessageSignUp->SetText(text);
}

engine::Task<void> PopupLinkToAccount::TrySignUp(engine::Ref<PopupLinkToAccount> self, std::string id, std::string password) {
    self->SetControlsLocked(true);
    self->SetMessage(L::Get("scene.login.login.progress"));
    self->SetSpinner(true);
    const auto user = Global::User();
    // The current user's token goes along with the new ID and password, or an empty one when there
    // is no user. The repeated password has done its work in CheckLinkInput and is not sent.
    Api::ApiLinkToAccount request(id, password, user ? user->Token : std::string());
    co_await request.Send();
    if (!self) co_return;
    if (!request.Response || !request.Response->IsSucceed) {
        self->SetMessage(request.Response ? request.Response->Message : std::string());
        self->SetSpinner(false);
        self->SetControlsLocked(false);
        co_return;
    }
    // Stored only once the server has accepted the link. PopupLogin2 fills its ID field from this
    // setting, so a refused ID must not land there.
    UserConfigs::AccountEmail.SetValue(id);
    self->SetMessage(L::Get("scene.login.login.success"));
    co_await TokenAcquired(self);
}

engine::Task<void> PopupLinkToAccount::TokenAcquired(engine::Ref<PopupLinkToAccount> self) {
    self->SetMessage(L::Get("scene.login.login.progress"));
    const auto user = Global::User();
    if (user) co_await user->TryLogin();
    if (!self) co_return;
    // Being still a guest after TryLogin counts as a failed sign-in. The link itself has already
    // succeeded by then, but result stays false.
    if (!user || user->IsGuest) {
        self->SetMessage(user ? user->Message : std::string());
        self->SetSpinner(false);
        self->SetControlsLocked(false);
        co_return;
    }
    co_await Indicator::RefreshProfile();
    if (!self) co_return;
    self->SetSpinner(false);
    // Set before the close, since callers read Result() afterwards.
    self->result = true;
    SceneManager::SceneTo<SceneLobby>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
    co_await ClosePopupAsync(self);
}

engine::Task<void> PopupLinkToAccount::ClosePopupAsync(engine::Ref<PopupLinkToAccount> self) {
    engine::Animation* animation = self->AnimationPopup.Get();
    if (animation) {
        // Speed -1 together with a start from the end plays the opening clip in reverse. If the
        // clip has no state, nothing is started here. The loop below then waits frame by frame,
        // testing self and the animation again each time because either can vanish between frames;
        // without it, Close would cut the clip short.
        if (engine::AnimationState* state = animation->GetState(OpenClip)) {
            state->speed = -1.0f;
            animation->PlayFromEnd(OpenClip);
        }
        while (self && self->AnimationPopup && self->AnimationPopup->IsPlaying(OpenClip)) co_await engine::EndOfFrame{};
    }
    if (self) self->Close();
}

}  // namespace Tonvale::UI
