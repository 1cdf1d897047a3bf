/*
 * Runs the two steps of confirming an e-mail address: send a code to it, then check the code the
 * player types. Awake binds the buttons and consents, and the click handlers check the input and
 * start one of two coroutines. A successful send starts two timers, which Update runs down;
 * ApplyButtonRules and ShowCountdowns turn timers and consents into what the player can press and
 * see. Only an accepted code sets the result to true before closing; the other ways out set it to
 * false.
 */
#include "features/lobby/signin/PopupEmailVerification2.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/base/Strings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/HyperLinkHelper.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiSendEmail.h"
#include "net/account/ApiVerifyEmailCode.h"
#include "platform/MailAddress.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

void SetEmailObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

void SetEmailInteractable(engine::Selectable* control, bool interactable) {
    if (control) control->SetInteractable(interactable);
}

// A field that is not there reads as empty, so the click handlers answer with their message for
// missing input.
std::string EmailFieldText(const engine::Ref<engine::InputField>& field) { return field ? field->GetText() : std::string(); }

// Read anew for each request. Without a user the token is empty and the request is still made.
std::string EmailUserToken() {
    const auto user = Global::User();
    return user ? user->Token : std::string();
}

}  // namespace

bool PopupEmailVerification2::IsValidEmail(std::string_view text) {
    const std::string_view trimmed = engine::strings::TrimView(text);
    // The emptiness test has to come first, because back() on an empty view is undefined.
    if (trimmed.empty() || trimmed.back() == '.') return false;
    const auto parsed = platform::MailAddress::Parse(text);
    // The parser gets the text as typed, and its bare address must equal the trimmed text. A
    // display name followed by an address in angle brackets may parse, but then the two differ and
    // it is refused.
    return parsed && parsed.Value().Address() == trimmed;
}

std::string PopupEmailVerification2::FormatRemainTime(double seconds) {
    // Negative times count as zero. For example 599.98 becomes 599 and prints as 09:59, 600 prints
    // as 10:00, and 0.4 prints as 00:00.
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60), static_cast<long long>(whole % 60));
    return text;
}

void PopupEmailVerification2::Awake() {
    auto bind = [this](const engine::Ref<CButton>& button, void (PopupEmailVerification2::*handler)()) {
        // Buttons that are missing are passed over. The lambda keeps a plain this, so the
        // subscription must not outlive the popup; AddSubscription takes charge of it.
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([this, handler](const engine::Unit&) { (this->*handler)(); }));
    };
    bind(ButtonClose, &PopupEmailVerification2::OnClickClose);
    bind(ButtonBack, &PopupEmailVerification2::OnClickBack);
    bind(ButtonSendMail, &PopupEmailVerification2::OnClickSendMail);
    bind(ButtonVerification, &PopupEmailVerification2::OnClickVerification);
    bind(ButtonPersonalInformationLink, &PopupEmailVerification2::OnClickPersonalInformationLink);
    if (ToggleOlderThan14)
        AddSubscription(ListenTo(*ToggleOlderThan14, ToggleOlderThan14->onValueChanged, [this](bool isOn) {
            checkOlderThan14 = isOn;
            ApplyButtonRules();
        }));
    if (TogglePermissionPersonalInformation)
        AddSubscription(ListenTo(*TogglePermissionPersonalInformation, TogglePermissionPersonalInformation->onValueChanged,
                                 [this](bool isOn) {
                                     checkPermissionPersonalInformation = isOn;
                                     ApplyButtonRules();
                                 }));
    if (ToggleOlderThan14) ToggleOlderThan14->SetIsOn(false);
    if (TogglePermissionPersonalInformation) TogglePermissionPersonalInformation->SetIsOn(false);
    // Read back from the toggles instead of relying on their events, which need not fire if a
    // toggle was already off. A missing toggle counts as not consented, which keeps both buttons
    // locked.
    checkOlderThan14 = ToggleOlderThan14 && ToggleOlderThan14->IsOn();
    checkPermissionPersonalInformation = TogglePermissionPersonalInformation && TogglePermissionPersonalInformation->IsOn();
    ApplyButtonRules();
    ShowCountdowns();
}

engine::Task<void> PopupEmailVerification2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupEmailVerification2>> popupArgs) {
    // With no arguments, or some of another type, the cast gives null and changeEmail stays false,
    // which is the sign-in case without a close button.
    if (const auto* args = dynamic_cast<const PopupEmailVerification2Args*>(popupArgs.get())) changeEmail = args->ChangeEmail;
    SetEmailObjectActive(ButtonClose.Get(), changeEmail);
    co_return;
}

void PopupEmailVerification2::ClosePopup() {
    // Holds back only callers of ClosePopup. The back and close buttons call Close themselves and
    // so work in both cases.
    if (!changeEmail) return;
    result = false;
    Close();
}

void PopupEmailVerification2::Update() {
    Popup::Update();
    const double frame = engine::Time::DeltaTime();
    // The last step may end a little below zero, for instance 0.010 - 0.016 = -0.006, so the
    // timers are tested with > 0 and <= 0, never for equality.
    if (remainInactiveSendEmailButtonTime > 0.0) remainInactiveSendEmailButtonTime -= frame;
    if (remainVerificationTime > 0.0) remainVerificationTime -= frame;
    ApplyButtonRules();
    ShowCountdowns();
}

// Right after a send the verify button is on and the send button off; 10 seconds later both are
// on, with 590 seconds left for the code. Withdrawing a consent locks both but leaves the timers
// running.
void PopupEmailVerification2::ApplyButtonRules() {
    const bool consented = checkOlderThan14 && checkPermissionPersonalInformation;
    SetEmailInteractable(ButtonSendMail.Get(), remainInactiveSendEmailButtonTime <= 0.0 && consented);
    SetEmailInteractable(ButtonVerification.Get(), remainVerificationTime > 0.0 && consented);
}

void PopupEmailVerification2::ShowCountdowns() {
    auto show = [](const engine::Ref<CRichText>& text, double remain) {
        if (!text) return;
        text->GetGameObject().SetActive(remain > 0.0);
        if (remain > 0.0) text->SetText(FormatRemainTime(remain));
    };
    show(TextRemainButtonTime, remainInactiveSendEmailButtonTime);
    show(TextRemainVerificationTime, remainVerificationTime);
}

void PopupEmailVerification2::SetMessage(const std::string& text) {
    if (MessageEmail) MessageEmail->SetText(text);
}

void PopupEmailVerification2::SetSpinner(bool onOff) {
    if (CtrLoading) CtrLoading->SetLoading(onOff, LoadingType::BASIC, false);
}

void PopupEmailVerification2::OnClickSendMail() {
    const std::string address = EmailFieldText(InputFieldEmail);
    if (address.empty()) {
        SetMessage(L::Get("popup.login.needemail"));
        return;
    }
    if (!IsValidEmail(address)) {
        SetMessage(L::Get("popup.login.invalidemail"));
        return;
    }
    // The address is handed over as a copy, so editing the field while the request is under way
    // does not change what is sent.
    StartTask(SendMail(this, address));
}

void PopupEmailVerification2::OnClickVerification() {
    const std::string code = EmailFieldText(InputFieldVerification);
    if (code.empty()) {
        SetMessage(L::Get("global.invalidinput"));
        return;
    }
    StartTask(VerifyCode(this, code));
}

void PopupEmailVerification2::OnClickBack() {
    // A press is ignored while the inherited time is under one second: 0.9 does nothing, 1.0
    // closes.
    if (time < BackGuardSeconds) return;
    result = false;
    Close();
}

void PopupEmailVerification2::OnClickClose() {
    result = false;
    Close();
}

void PopupEmailVerification2::OnClickPersonalInformationLink() {
    engine::Application::OpenURL(HyperLinkHelper::TermsPageUrl(UserConfigs::Language.Value()));
}

// Static, with a Ref in place of this, because the popup can be gone before the answer arrives.
// The address is taken by value, as a reference might not last past the co_await.
engine::Task<void> PopupEmailVerification2::SendMail(engine::Ref<PopupEmailVerification2> self, std::string address) {
    self->SetSpinner(true);
    Api::ApiSendEmail request(address, EmailUserToken());
    co_await request.Send();
    // Has to stand directly after the wait, before self is used again.
    if (!self) co_return;
    self->SetSpinner(false);
    if (request.Response && request.Response->IsSucceed) {
        // Both timers start afresh with each successful send. A failed one leaves them alone, so a
        // code mailed earlier keeps its remaining time.
        self->remainInactiveSendEmailButtonTime = ResendLockSeconds;
        self->remainVerificationTime = CodeValiditySeconds;
        self->ApplyButtonRules();
        self->ShowCountdowns();
    }
    // Shown after success and failure alike; with no response at all the old message is cleared.
    self->SetMessage(request.Response ? request.Response->Message : std::string());
}

engine::Task<void> PopupEmailVerification2::VerifyCode(engine::Ref<PopupEmailVerification2> self, std::string code) {
    self->SetSpinner(true);
    Api::ApiVerifyEmailCode request(code, EmailUserToken());
    co_await request.Send();
    if (!self) co_return;
    self->SetSpinner(false);
    // Set before the success check, so that a refusal is shown too. The popup then stays open and
    // the code can be typed again while its time runs.
    self->SetMessage(request.Response ? request.Response->Message : std::string());
    if (!request.Response || !request.Response->IsSucceed) co_return;
    // The request has put the address the server verified into the user; the field may have changed since.
    self->result = true;
    // The result is set before this call, so whoever reads it once the popup has closed finds
    // true.
    self->Close();
}

}  // namespace Tonvale::UI
