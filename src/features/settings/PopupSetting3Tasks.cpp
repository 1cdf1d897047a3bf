/*
 * Holds the settings popup's coroutines, which run the steps that wait for another popup, a yes or
 * no answer or the server. The usual path is to ask, show the spinner, send the request, redraw
 * from Global::User() and report a failure in an alert. The popup may be destroyed during any
 * wait, so tasks that need it afterwards keep an engine::Ref to it and test that before touching a
 * member. Tasks that leave the screen, such as Logout, use no members after the wait.
 */
#include "features/settings/PopupSetting3.h"
#include "features/settings/PopupSetting3Steps.h"

#include <cmath>
#include <stdexcept>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/base/Format.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/lobby/HyperLinkHelper.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupLinkToAccount.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupResetPassword.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/missions/AchieveHelper.h"
#include "net/missions/ApiPrologueAchieve.h"
#include "features/settings/PopupCredit.h"
#include "features/settings/PopupDeleteUser.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/songs/popups/PopupDownloadAllSong.h"
#include "features/story/player/PopupStory2.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AmplitudeEvents.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/UserProfile.h"
#include "net/LoginHelper.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/ApiLinkToSocial.h"
#include "net/account/ApiUnlink.h"
#include "net/profile/ApiAstralRatingHide.h"
#include "net/profile/ApiAstralRatingOff.h"
#include "net/profile/ApiAstralRatingOn.h"
#include "net/profile/ApiAstralRatingShow.h"
#include "play/sync/PopupSync.h"
#include "ui/kit/interactive/ControlCopyUID.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/widgets/PointerRelay.h"
#include "ui/kit/widgets/UiEventListening.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

using namespace Setting3Steps;

// ---- Tasks ----

engine::Task<void> PopupSetting3::LiveControl() {
    // Unlike `this`, the reference can be tested after the wait to see whether the popup still
    // exists.
    engine::Ref<PopupSetting3> self(*this);
    auto open = PopupManager::ShowPopupAsync<PopupPlayCustomize>(PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType::DETAIL), true,
                                                                IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    // Values may have been changed in the popup that just closed, so the sliders are read again
    // from UserConfigs.
    if (self && self->UI) self->LoadSoundSliders();
}

engine::Task<void> PopupSetting3::ChangeNickname() {
    engine::Ref<PopupSetting3> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open");
    auto open = PopupManager::ShowPopupAsync<PopupSetNickName2>(PopupSetNickName2Args(false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    const PopupSetNickName2* popup = open.Popup();
    // Leaving the nickname popup without a result changes nothing, so the redraw is skipped.
    if (!self || !popup || !popup->Result()) co_return;
    self->SetSpinner(true);
    // Redraws the whole group and not just the name, because the ticket count decides which
    // nickname button is shown.
    self->RefreshAccountGroup();
    self->SetSpinner(false);
}

engine::Task<void> PopupSetting3::ChangeEmail() {
    engine::Ref<PopupSetting3> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open");
    auto open = PopupManager::ShowPopupAsync<PopupEmailVerification2>(PopupEmailVerification2Args(true), true,
                                                                     IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    const PopupEmailVerification2* popup = open.Popup();
    const auto user = Global::User();
    // The user is fetched after the wait, so the texts show the account as it is now. They belong
    // to a linked local account and are left alone without one.
    if (!self || !popup || !popup->Result() || !user || !user->AccountLinked) co_return;
    if (self->UI->TextAccountId) self->UI->TextAccountId->SetText(user->Account);
    if (self->UI->TextPassword) self->UI->TextPassword->SetText("******");
    if (self->UI->TextEmail) self->UI->TextEmail->SetText(user->Email);
}

engine::Task<void> PopupSetting3::LinkLocalAccount() {
    engine::Ref<PopupSetting3> self(*this);
    const std::string question = L::Get("setting.asklinkaccount");
    const bool yes = co_await SettingAsk(question);
    if (!yes || !self) co_return;
    // Stays on while the link popup is open and is switched off once the account group has been
    // redrawn.
    self->SetSpinner(true);
    auto open = PopupManager::ShowPopupAsync<PopupLinkToAccount>(PopupLinkToAccountArgs(false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    const PopupLinkToAccount* popup = open.Popup();
    if (!self) co_return;
    self->RefreshAccountGroup();
    self->SetSpinner(false);
    // Comes last, since the popup should not be used once it has been asked to close. Without a
    // successful link the settings stay open.
    if (popup && popup->Result()) self->Close();
}

engine::Task<void> PopupSetting3::LinkPlatform() {
    engine::Ref<PopupSetting3> self(*this);
    // Any platform other than Android takes the Game Center path, for the question as well as for
    // the request.
    const bool android = engine::Application::Platform() == "Android";
    const std::string question = L::Get(android ? "setting.asklinkgoogle" : "setting.asklinkgamecenter");
    const bool yes = co_await SettingAsk(question);
    if (!yes || !self) co_return;
    const LoginSocialPlatform platform = android ? LoginSocialPlatform::GOOGLE : LoginSocialPlatform::GAMECENTER;
    self->SetSpinner(true);
    // The outcome comes back in the shared LoginHelper::success and LoginHelper::secret, not as a
    // return value. Both have to be read before another sign-in attempt overwrites them.
    co_await LoginHelper::GetSocialSecret(platform);
    if (!self) co_return;
    if (!LoginHelper::success) {
        self->SetSpinner(false);
        SettingAlert(L::Get("scene.login.social.fail"));
        co_return;
    }
    const auto user = Global::User();
    Api::ApiLinkToSocial request(platform, LoginHelper::secret, user ? user->Token : std::string());
    co_await request.Send();
    if (!self) co_return;
    if (SettingSucceeded(request)) {
        // The redraw reads the link flags from Global::User(), so it can show the new link only if
        // they have been updated by the time Send() has finished.
        self->RefreshAccountGroup();
        self->SetSpinner(false);
    } else {
        // The spinner is cleared on the failure path too, before the alert; otherwise the popup
        // would stay in its loading state.
        self->SetSpinner(false);
        SettingAlert(SettingReplyMessage(request));
    }
}

// Asks first, then sends one request for whichever login is given. On success the redraw also
// works out again whether the remaining login may be unlinked.
engine::Task<void> PopupSetting3::Unlink(LoginSocialPlatform platform) {
    engine::Ref<PopupSetting3> self(*this);
    SceneManager::PlaySfx("sfx/sfx_open");
    const std::string question = L::Get("scene.social.unlink.question");
    const bool yes = co_await SettingAsk(question);
    if (!yes || !self) co_return;
    self->SetSpinner(true);
    const auto user = Global::User();
    Api::ApiUnlink request(platform, user ? user->Token : std::string());
    co_await request.Send();
    if (!self) co_return;
    if (SettingSucceeded(request)) {
        self->RefreshAccountGroup();
        self->SetSpinner(false);
        SettingAlert(L::Get("scene.social.unlink.success"));
    } else {
        self->SetSpinner(false);
        SettingAlert(SettingReplyMessage(request));
    }
}

engine::Task<void> PopupSetting3::Logout() {
    // Each question is built and answered into locals: with temporaries awaited inside the condition, the
    // compiled task traps on its first step or frees a string it never made.
    const std::string question = L::Get("setting.logout.context");
    const bool yes = co_await SettingAsk(question);
    if (!yes) co_return;
    // Closes this popup along with the others, so nothing after it may use a member. The session
    // is ended before the login scene is opened.
    PopupManager::CloseAllPopup();
    LoginHelper::Logout(true);
    SceneManager::SceneTo<SceneLogin2>();
}

engine::Task<void> PopupSetting3::DeleteUser() {
    const auto user = Global::User();
    const std::string question = L::Get("popup.deleteuser.warning", user ? user->NickName : std::string());
    const bool yes = co_await SettingAsk(question);
    if (!yes) co_return;
    // The yes only leads on to a second popup; no delete request is sent from here.
    auto open = PopupManager::ShowPopupAsync<PopupDeleteUser>(PopupDeleteUserArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
}

engine::Task<void> PopupSetting3::Login() {
    auto open = PopupManager::ShowPopupAsync<PopupLogin2>(PopupLoginArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
}

engine::Task<void> PopupSetting3::OpenSync() {
    auto open = PopupManager::ShowPopupAsync<PopupSync>(PopupSyncArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
}

engine::Task<void> PopupSetting3::ReplayPrologue() {
    // Remembers the song preview that is playing, so that it can be resumed after the story. The
    // shared pointer keeps the clip alive meanwhile, and it stays null when no preview was
    // playing.
    std::shared_ptr<engine::AudioClip> clip;
    if (SceneManager::IsPreviewPlaying() && SceneManager::singleton && SceneManager::singleton->AudioSourcePreview)
        clip = SceneManager::singleton->AudioSourcePreview->Clip();
    auto open = PopupManager::ShowPopupAsync<PopupStory2>(PopupStory2Args("prologue", "0", 0, false, true), true,
                                                         IndicatorFlags::DO_NOT_OVERRIDE);
    co_await open;
    const PopupStory2* story = open.Popup();
    if (clip) SceneManager::PlayPreview(clip);
    const auto user = Global::User();
    const bool skipped = story && story->isStorySkiped;
    // The achievement is requested only for a signed-in user who did not skip the story and does
    // not have it yet, so watching it again sends nothing.
    if (!user || user->IsGuest || skipped || Helper::AchieveHelper::IsAchieveUnlock(Helper::AchieveHelper::PROLOGUE)) co_return;
    Api::ApiPrologueAchieve request(user->Token);
    co_await request.Send();
    // Success passes without a message; only a failure is shown.
    if (!SettingSucceeded(request)) co_await SettingAlertAndWait(SettingReplyMessage(request));
}

engine::Task<void> PopupSetting3::DownloadAllSong() {
    const std::string question = L::Get("setting.askdownloadallsong");
    const bool yes = co_await SettingAsk(question);
    if (!yes) co_return;
    PopupManager::ShowPopup<PopupDownloadAllSong>(PopupDownloadAllSongArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> PopupSetting3::ApplyLanguage() {
    engine::Ref<PopupSetting3> self(*this);
    const std::string question = L::Get("setting.asklanguageapply");
    const bool yes = co_await SettingAsk(question);
    if (!yes || !self || !self->UI->DropdownLanguage) co_return;
    // Read after the answer, so the language applied is the one selected at that moment.
    const std::string code = GetLanguageCodeFromNumber(self->UI->DropdownLanguage->Value());
    UserConfigs::Language.SetValue(code);
    // The new language has to be set before the texts are reloaded, so that the reload works with
    // the new code.
    L::SetLanguage(code);
    self->SetSpinner(true);
    co_await L::RefreshLocalizationAsync();
    // What stays on the screen (this popup, the top bar) reads in the new language at once.
    CRichText::RefreshAllToLanguage();
    const auto user = Global::User();
    // Guests skip these server updates and go straight on to the lobby.
    if (user && !user->IsGuest) {
        co_await user->UpdateInitialInfo();
        co_await user->UpdateMissions();
        co_await Indicator::RefreshProfile();
        co_await user->UpdateLocalizationEntry();
        // A second pass is needed because the first one ran before the user's own data and
        // localization entries were updated.
        CRichText::RefreshAllToLanguage();
    }
    // Only the spinner depends on the popup. The language is already stored, so the return to the
    // lobby goes ahead even if the popup has closed in the meantime.
    if (self) self->SetSpinner(false);
    SceneManager::SceneTo<SceneLobby>();
    PopupManager::CloseAllPopup();
}

// Asks the server to show or hide one rating and lets the toggle follow the answer.
engine::Task<void> PopupSetting3::ShowRating(bool isThumb, bool show) {
    engine::Ref<PopupSetting3> self(*this);
    engine::Ref<engine::Toggle> toggle = isThumb ? UI->ToggleThumbRate : UI->ToggleMultiRate;
    // The click has already flipped the toggle, so it is put back until the server agrees. Turning
    // it on gives show = true, and the toggle returns to off; after a failure it simply stays
    // there. No notification is sent, as this is not a choice by the user.
    if (toggle) toggle->SetIsOnWithoutNotify(!show);
    // Switched off again at the single exit below, so an early co_return added in between would
    // leave the loading state on.
    SceneManager::SetLoading(true, LoadingType::SIMPLE, false);
    const auto user = Global::User();
    const std::string token = user ? user->Token : std::string();
    bool succeeded = false;
    std::string message;
    if (show) {
        Api::ApiAstralRatingShow request(isThumb, token);
        co_await request.Send();
        succeeded = SettingSucceeded(request);
        message = SettingReplyMessage(request);
    } else {
        Api::ApiAstralRatingHide request(isThumb, token);
        co_await request.Send();
        succeeded = SettingSucceeded(request);
        message = SettingReplyMessage(request);
    }
    if (succeeded) {
        // Fetched again because the current user may have changed during the wait; the profile,
        // not the requested value, decides what is shown.
        const auto current = Global::User();
        const auto& profile = current ? current->Profile() : nullptr;
        const bool shown = profile && (isThumb ? profile->ShowThumbRating : profile->ShowMultiRating);
        if (self && toggle) toggle->SetIsOnWithoutNotify(shown);
        // Done even when the popup is gone, because the indicator lives outside it and still has
        // to match the profile.
        if (isThumb) Indicator::SetShowThumbAstral(shown);
        else Indicator::SetShowMultiAstral(shown);
    } else {
        co_await SettingAlertAndWait(message);
    }
    SceneManager::SetLoading(false, LoadingType::SIMPLE, false);
}

engine::Task<void> PopupSetting3::RatingApply() {
    engine::Ref<PopupSetting3> self(*this);
    const auto user = Global::User();
    // The only early exit, placed before the loading state is switched on so that nothing has to
    // be undone.
    if (!user || user->IsGuest || !UI->ToggleRatingApply) co_return;
    SceneManager::SetLoading(true, LoadingType::SIMPLE, false);
    bool succeeded = false;
    std::string message;
    // The request goes against the toggle. With DenyMultiRating false the toggle is on, and the
    // button sends ApiAstralRatingOff; with it off, the button sends ApiAstralRatingOn.
    if (UI->ToggleRatingApply->IsOn()) {
        Api::ApiAstralRatingOff request(user->Token);
        co_await request.Send();
        succeeded = SettingSucceeded(request);
        message = SettingReplyMessage(request);
    } else {
        Api::ApiAstralRatingOn request(user->Token);
        co_await request.Send();
        succeeded = SettingSucceeded(request);
        message = SettingReplyMessage(request);
    }
    SceneManager::SetLoading(false, LoadingType::SIMPLE, false);
    if (succeeded) {
        // Sets the toggles from the profile again, which prepares the button for the opposite
        // request once DenyMultiRating has changed.
        if (self) self->RefreshRatingGroup();
    } else {
        co_await SettingAlertAndWait(message);
    }
}

}  // namespace Tonvale::UI
