/*
 * Wires the settings popup to the stored settings and the current user, animates its tab toggles,
 * and supplies the small helpers that the popup's tasks use. Awake first fills the widgets from
 * UserConfigs, Global::User() and the engine's frame rate, and only then binds the handlers,
 * because binding writes the slider and alarm values straight back to UserConfigs. From then on a
 * sound, vibration or alarm change is stored as it happens, while account, rating and language
 * buttons start coroutines through SettingRun. A language choice waits for its apply button, and
 * account changes show up by redrawing from the current user.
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

namespace Setting3Steps {

void SettingActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SettingActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Does not wait for the popup, so the caller's next step runs while the alert is up; a task that
// must pause until it is dismissed awaits SettingAlertAndWait instead.
void SettingAlert(const std::string& message) {
    PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(message), true, IndicatorFlags::DO_NOT_OVERRIDE);
}

// The message is taken by value so that it lives in the coroutine frame; a reference parameter
// could dangle once the task is suspended and the caller's string is gone.
engine::Task<void> SettingAlertAndWait(std::string message) {
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(std::move(message)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
}

engine::Task<bool> SettingAsk(std::string text) {
    auto question = PopupManager::ShowPopupAsync<PopupYesNo>(PopupYesNoArgs(std::move(text)), true, IndicatorFlags::DO_NOT_OVERRIDE);
    co_await question;
    const PopupYesNo* answer = question.Popup();
    // A popup that cannot be fetched counts as "no", so callers go on only after an explicit yes.
    co_return answer && answer->Result;
}

// Gives an empty string when the request ended without a response, so callers can pass the result
// on without a null check.
std::string SettingReplyMessage(const VodiVoza::WebRequest& request) {
    return request.Response ? request.Response->Message : std::string();
}

// A request without a response counts as failed, the same as one the server refused.
bool SettingSucceeded(const VodiVoza::WebRequest& request) { return request.Response && request.Response->IsSucceed; }

// No user at all is treated as a guest, so a false result also tells the caller that
// Global::User() is not null. RefreshRatingGroup relies on this when it dereferences the user.
bool SettingIsGuest() {
    const auto user = Global::User();
    return !user || user->IsGuest;
}

// Bridges plain click handlers to coroutines: the task is handed over to the runner and nothing is
// returned, so the handler can neither await it nor see its outcome. Each task must therefore
// report its own errors.
void SettingRun(engine::Task<void> task) { LoomTaskExtension::Run(std::move(task), LoomTaskLevel::LEVEL_0); }

// Accepts only the seven-character form "#RRGGBB" and gives opaque white for any other length or a
// missing '#'. The digits themselves must be hexadecimal, since std::stoi throws on a pair it
// cannot parse.
engine::Color SettingHexColor(const std::string& hex) {
    engine::Color color = engine::Color::FromBytes(255, 255, 255, 255);
    if (hex.size() == 7 && hex[0] == '#') {
        // Reads two digits in base 16 from the given position. For "#BA9BCF" the positions 1, 3
        // and 5 give BA, 9B and CF, that is 186, 155 and 207.
        const auto byteAt = [&hex](size_t at) { return static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
        color = engine::Color::FromBytes(byteAt(1), byteAt(3), byteAt(5), 255);
    }
    return color;
}

}  // namespace Setting3Steps

using namespace Setting3Steps;

// ---- Tab toggle ----

void ControlToggleSetting::Setup(const std::string& title) {
    if (TextTitle) TextTitle->SetText(title);
}

void ControlToggleSetting::Start() {
    if (!self) return;
    // The event reports changes only, so the present state is drawn once by hand. This also covers
    // a toggle that ShowTab switched before Start ran.
    Show(self->IsOn());
    AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) { Show(isOn); }));
}

// Moves the two pictures to the look for `isOn` in the style chosen by AnimType. The helper
// lambdas skip a missing picture, so a toggle may have only one of them.
void ControlToggleSetting::Show(bool isOn) {
    // Each change runs `duration` long, linear unless said otherwise.
    auto scaleTo = [this](const engine::Ref<engine::Image>& image, engine::Vector3 end, engine::Ease ease) {
        if (!image) return;
        engine::Transform& transform = image->GetGameObject().GetTransform();
        // Ends a scale tween still running from an earlier change; otherwise two tweens would
        // drive the same transform when the toggle is flipped again within `duration`.
        engine::TweenManager::Kill(transform);
        engine::tweens::Scale(transform, end, duration).SetEase(ease);
    };
    auto scaleFromTo = [&scaleTo](const engine::Ref<engine::Image>& image, engine::Vector3 start, engine::Vector3 end, engine::Ease ease) {
        if (!image) return;
        // Jumps to the start scale first, so the movement always covers the full range, even if
        // the previous one was cut short.
        image->GetGameObject().GetTransform().SetLocalScale(start);
        scaleTo(image, end, ease);
    };
    auto fadeFromTo = [this](const engine::Ref<engine::Image>& image, engine::Color start, engine::Color end) {
        if (!image) return;
        // Colour tweens are stopped through the image and scale tweens through its transform, each
        // by the object it was started on.
        engine::TweenManager::Kill(*image);
        image->color = start;
        engine::tweens::ColorTo(*image, end, duration).SetEase(engine::Ease::Linear);
    };
    const engine::Vector3 full{1, 1, 1};
    const engine::Vector3 flat{1, 0, 1};
    const engine::Color clear{0, 0, 0, 0};
    const engine::Color white{1, 1, 1, 1};
    switch (AnimType) {
        case Anim::HORIZONTAL_SCALE:
            // This is the only style that recolours the title, and it does so at once rather than
            // over `duration`.
            if (TextTitle) TextTitle->color = SettingHexColor(isOn ? StringHexColorOn : StringHexColorOff);
            // Only ImageOn moves here, growing or shrinking along x from whatever scale it has
            // now. A flip halfway through therefore turns back smoothly instead of jumping.
            scaleTo(ImageOn, isOn ? full : engine::Vector3{0, 1, 1}, engine::Ease::Linear);
            break;
        case Anim::VERTICAL_SCALE:
            // The two pictures swap along y: one collapses from full height to zero while the
            // other opens from zero to full height.
            if (isOn) {
                scaleFromTo(ImageOn, flat, full, engine::Ease::Linear);
                scaleFromTo(ImageOff, full, flat, engine::Ease::Linear);
            } else {
                scaleFromTo(ImageOn, full, flat, engine::Ease::Linear);
                // InQuint starts slowly and speeds up, so when switching off, ImageOff stays
                // nearly flat for most of the time while ImageOn is already closing.
                scaleFromTo(ImageOff, flat, full, engine::Ease::InQuint);
            }
            break;
        case Anim::TRANSPARENT:
            // The clear colour has zero in red, green and blue as well as alpha, so the picture
            // darkens as it fades. Halfway, at 0.05 with the default duration, each channel is at
            // 0.5.
            fadeFromTo(ImageOn, isOn ? clear : white, isOn ? white : clear);
            fadeFromTo(ImageOff, isOn ? white : clear, isOn ? clear : white);
            break;
        // Reached only when AnimType holds a number outside the three enumerators; a new style
        // needs its own case here.
        default: throw std::out_of_range("ControlToggleSetting.Anim");
    }
}

// ---- Popup ----

std::string PopupSetting3::GetLanguageCodeFromNumber(int32_t option) {
    switch (option) {
        case 0: return "ko";
        case 1: return "en";
        case 2: return "jp";
        case 3: return "zh-chs";
        case 4: return "zh-cht";
        default: return "en";
    }
}

int32_t PopupSetting3::SliderLabelNumber(float value) {
    // The product is rounded to float before the floor, which matters near whole numbers: 0.29f is
    // slightly below 0.29, yet the float product is exactly 29 and the label reads 29, where a
    // double product would floor to 28.
    const float percent = value * 100.0f;
    return static_cast<int32_t>(std::floor(percent));
}

// The order of the calls matters. BindHandlers reads the sliders and the alarm toggle and stores
// what it finds, so if it ran before LoadSoundSliders and SetupEtcGroup, the template's values
// would overwrite the user's settings.
void PopupSetting3::Awake() {
    IndicatorFlags(static_cast<VodiVoza::UI::IndicatorFlags>(static_cast<int32_t>(IndicatorFlags::VISIBLE_RECT_RIGHT_TOP_INDICATOR) |
                                                             static_cast<int32_t>(IndicatorFlags::VISIBLE_CURRENCY_FRAGMENT_INDICATOR)));
    // Set before the check for UI, so that it pairs with OnDestroy, which clears it whether or not
    // the widgets exist.
    Indicator::SetPreventTouchSetting(true);
    if (!UI) return;
    RefreshRatingGroup();
    LoadSoundSliders();
    RefreshAccountGroup();
    SetupEtcGroup();
    BindHandlers();
}

void PopupSetting3::OnDestroy() {
    Indicator::SetPreventTouchSetting(false);
    Popup::OnDestroy();
}

engine::Task<void> PopupSetting3::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetting3>> popupArgs) {
    // Gives null for absent arguments as well as for another argument type; the popup then keeps
    // whatever tab its template shows.
    const auto* args = dynamic_cast<const PopupSetting3Args*>(popupArgs.get());
    if (args) ShowTab(args->Index);
    co_return;
}

void PopupSetting3::ShowTab(int32_t index) {
    // An index outside 0 to 2 is dropped before anything is touched, which also keeps the array
    // access below in range.
    if (!UI || index < 0 || index > 2) return;
    const engine::Ref<ControlToggleSetting> toggles[] = {UI->ToggleSettingSound, UI->ToggleSettingAccount, UI->ToggleSettingEtc};
    // Needed when the tab is opened from code, as in SetupAsync; after a click on the tab it makes
    // sure that the toggle ends up on, even if the click itself had switched it off.
    if (toggles[index] && toggles[index]->self) toggles[index]->self->SetIsOn(true);
    // Exactly one of the three comparisons is true for a valid index, so one group is shown and
    // the other two are hidden.
    SettingActive(UI->GroupSound, index == 0);
    SettingActive(UI->GroupAccount, index == 1);
    SettingActive(UI->GroupEtc, index == 2);
}

// Copies the rating flags from the user's profile to the toggles. Requests are sent from pointer
// clicks and not from value changes, so setting the toggles here sends nothing to the server.
void PopupSetting3::RefreshRatingGroup() {
    if (SettingIsGuest()) {
        SettingActive(UI->RectRateGroup, false);
        return;
    }
    const auto& profile = Global::User()->Profile();
    if (!profile) return;
    if (UI->ToggleMultiRate) UI->ToggleMultiRate->SetIsOn(profile->ShowMultiRating);
    if (UI->ToggleThumbRate) UI->ToggleThumbRate->SetIsOn(profile->ShowThumbRating);
    // The profile stores a denial while the toggle shows the opposite: DenyMultiRating false turns
    // the toggle on. RatingApply depends on this inversion.
    if (UI->ToggleRatingApply) UI->ToggleRatingApply->SetIsOn(!profile->DenyMultiRating);
}

// Pairs each slider with its stored value. Awake calls this before any listener is bound, and
// LiveControl calls it again afterwards to pick up values changed in the other popup.
void PopupSetting3::LoadSoundSliders() {
    const std::pair<engine::Ref<engine::Slider>, float> sliders[] = {
        {UI->SliderBGM, UserConfigs::PlayBgm.Value()},          {UI->SliderSystemSFX, UserConfigs::Sfx.Value()},
        {UI->SliderMusicSound, UserConfigs::GameSound.Value()}, {UI->SliderPlaySFX, UserConfigs::PlaySe.Value()},
        {UI->SliderVibrateShort, UserConfigs::Vibrate.Value()}, {UI->SliderVibrateLong, UserConfigs::VibrateLong.Value()}};
    for (const auto& [slider, value] : sliders)
        if (slider) slider->SetValue(value);
}

// Shows the paid or the free nickname button, never both, and neither for a guest. With 0 tickets
// the paid button appears with its cost; with 2 tickets the free button appears with the count 2.
void PopupSetting3::RefreshNicknameButtons() {
    const auto user = Global::User();
    if (!user || user->IsGuest) {
        SettingActive(UI->ButtonChangeNickName, false);
        SettingActive(UI->ButtonChangeNicknameFree, false);
        return;
    }
    const int64_t tickets = user->GetItemAmount("nicknamechangeticket");
    SettingActive(UI->ButtonChangeNickName, tickets < 1);
    SettingActive(UI->ButtonChangeNicknameFree, tickets >= 1);
    if (tickets < 1) {
        const auto meta = Global::MetaData();
        // The cost falls back to 0 when the metadata is not loaded.
        if (UI->TextNickNameChangeCost) UI->TextNickNameChangeCost->SetText(std::to_string(meta ? meta->ChangeNicknameCost : 0));
    } else if (UI->TextNickNameFreeCount) {
        UI->TextNickNameFreeCount->SetText(L::Get("global.change.free_count", tickets));
    }
    if (UI->ImageNickNameChangeMoneyType)
        UI->ImageNickNameChangeMoneyType->SetSprite(
            engine::Content::LoadResource<engine::Sprite>(engine::Format("sprite/itemicon/itemicon_{0}", "fragment")));
}

// Derives the visibility of the account widgets from the user alone and keeps no state of its own,
// so a task can call it again after any change. It needs UI to be set; Awake and the tasks get
// here only with that.
void PopupSetting3::RefreshAccountGroup() {
    const auto user = Global::User();
    const bool signedIn = user && !user->IsGuest;
    const auto& profile = user ? user->Profile() : nullptr;
    if (UI->ControlCopyUID && profile) UI->ControlCopyUID->SetUID(profile->UID);
    if (UI->TextNickName) UI->TextNickName->SetText(user ? user->NickName : std::string());
    RefreshNicknameButtons();

    const std::string platform = engine::Application::Platform();
    const bool android = platform == "Android";
    const bool ios = platform == "IPhonePlayer";
    const bool google = user && user->GoogleLinked;
    const bool gameCenter = user && user->GameCenterLinked;
    const bool linked = user && user->AccountLinked;
    // Link and unlink buttons of a provider exclude each other, and both stay hidden on the other
    // platform. On Android with Google linked, only the Google unlink button shows.
    SettingActive(UI->ButtonLinkGoogle, !google && android);
    SettingActive(UI->ButtonUnlinkGoogle, google && android);
    SettingActive(UI->ButtonLinkGameCenter, !gameCenter && ios);
    SettingActive(UI->ButtonUnlinkGameCenter, gameCenter && ios);
    SettingActive(UI->ButtonLinkLocalAccount, signedIn && !linked);
    // Shown here for any linked account and taken back further down when it is the only login, so
    // that later step has to stay after this one.
    SettingActive(UI->ButtonUnlinkLocalAccount, linked);
    SettingActive(UI->ButtonLogout, signedIn);
    SettingActive(UI->ButtonDeleteUser, signedIn);
    SettingActive(UI->GroupSocialLink, signedIn);
    SettingActive(UI->ButtonLogin, !signedIn);
    SettingActive(UI->GroupLocalAccountLinked, linked);
    SettingActive(UI->GroupLocalAccountUnlinked, !linked);
    if (linked) {
        if (UI->TextAccountId) UI->TextAccountId->SetText(user->Account);
        // A fixed mask; the real password and its length are not involved.
        if (UI->TextPassword) UI->TextPassword->SetText("******");
        if (UI->TextEmail) UI->TextEmail->SetText(user->Email);
    }
    // The last way into the account cannot be unlinked; checked on every redraw, so that it still
    // holds after another link was removed here.
    const bool onlyLogin = linked && !google && !gameCenter;
    // With the local account linked and neither Google nor Game Center, the picture appears and
    // the unlink button goes away. Once Google is linked too, the next redraw reverses both.
    SettingActive(UI->ImageUnableToUnlink, onlyLogin);
    if (onlyLogin) SettingActive(UI->ButtonUnlinkLocalAccount, false);
    if (UI->ButtonUnlinkGoogle) UI->ButtonUnlinkGoogle->SetInteractable(!(google && gameCenter && !linked));
    if (UI->ButtonUnlinkGameCenter) UI->ButtonUnlinkGameCenter->SetInteractable(!onlyLogin);
}

void PopupSetting3::SetupEtcGroup() {
    const int32_t target = engine::Time::TargetFrameRate();
    // Maps the engine's target rate to a slider position, for example 90 to 0.66, with -1 marking
    // a rate that has no position of its own.
    const float deco = target == 60 ? 0.0f : target == 75 ? 0.33f : target == 90 ? 0.66f : target == 120 ? 1.0f : -1.0f;
    if (deco >= 0.0f) {
        // Recorded before BindHandlers runs OnFrameRateChanged for the first time. The slider then
        // matches the current rate, and that first call stores nothing. For a rate without a
        // position the field keeps its old value.
        CurrentFrameRateType = static_cast<FrameRateType>(target);
        if (UI->SliderFrameRate) UI->SliderFrameRate->SetValueWithoutNotify(deco);
        if (UI->SliderFrameRateDeco) UI->SliderFrameRateDeco->SetValueWithoutNotify(deco);
    }
    if (UI->ToggleVeziraDovovaAlarm) UI->ToggleVeziraDovovaAlarm->SetIsOn(UserConfigs::VeziraDovovaAlarm.Value());
    // Starts hidden because the dropdown is about to be set to the stored language, and there is
    // nothing to apply until the selection differs.
    SettingActive(UI->ButtonApplyDropDown, false);
    if (UI->DropdownLanguage) {
        UI->DropdownLanguage->ClearOptions();
        UI->DropdownLanguage->AddOptions(std::vector<std::string>(LanguageNames.begin(), LanguageNames.end()));
        // Util::GetNumberFromCode has to number the languages as GetLanguageCodeFromNumber does,
        // or the dropdown would open on the wrong name.
        UI->DropdownLanguage->SetValueWithoutNotify(Util::GetNumberFromCode(UserConfigs::Language.Value()));
    }
}

// Connects one slider to its setting, its label and its sounds. `which` runs from 0 to 5 in the
// order used by BindHandlers; 5 falls into the default case.
void PopupSetting3::BindSoundSlider(engine::Slider* slider, CRichText* label, int32_t which) {
    if (!slider) return;
    engine::Ref<CRichText> text(label);
    // Captures the label and the number but not the popup, so the handler has no pointer to it
    // that could dangle.
    auto changed = [text, which](float value) {
        switch (which) {
            case 0: UserConfigs::PlayBgm.SetValue(value); break;
            case 1: UserConfigs::Sfx.SetValue(value); break;
            case 2: UserConfigs::GameSound.SetValue(value); break;
            case 3: UserConfigs::PlaySe.SetValue(value); break;
            case 4:
                UserConfigs::Vibrate.SetValue(value);
                // The vibrator keeps its own copy of the strength, so it is updated along with the
                // stored setting to take effect at once.
                Vibrator::VibrateStrength = value;
                break;
            default:
                UserConfigs::VibrateLong.SetValue(value);
                Vibrator::VibrateStrengthLong = value;
                break;
        }
        if (text) text->SetText(std::to_string(SliderLabelNumber(value)));
    };
    // Runs the handler once by hand, so the label and the vibrator strength are right before the
    // first drag. It also stores the slider's value, which is why the sliders have to be loaded
    // earlier.
    changed(slider->Value());
    AddSubscription(ListenTo(*slider, slider->onValueChanged, changed));
    auto* relay = slider->GetGameObject().GetComponent<PointerRelay>();
    // Reuses a relay that is already on the object, so its two callbacks are replaced rather than
    // doubled.
    if (!relay) relay = &slider->GetGameObject().AddComponent<PointerRelay>();
    relay->onDown = [] { SceneManager::PlaySfxLoop("sfx/sfx_slider_on", 1.0f); };
    relay->onUp = [] {
        // The looping drag sound is paused first, so the release sound is not heard over it.
        SceneManager::SetSfxLoopPause(true);
        SceneManager::PlaySfx("sfx/sfx_slider_rel");
    };
}

// Runs once from Awake, after the widgets have been filled. A second run would subscribe the
// buttons twice, and one click would then start two tasks.
void PopupSetting3::BindHandlers() {
    const engine::Ref<ControlToggleSetting> tabs[] = {UI->ToggleSettingSound, UI->ToggleSettingAccount, UI->ToggleSettingEtc};
    for (int32_t index = 0; index < 3; ++index) {
        if (!tabs[index] || !tabs[index]->self) continue;
        auto* relay = &tabs[index]->self->GetGameObject().AddComponent<PointerRelay>();
        relay->onClick = [this, index] { ShowTab(index); };
    }
    // Skips a button the template does not have, so the list below needs no checks of its own.
    auto click = [this](const engine::Ref<CButton>& button, std::function<void()> action) {
        if (button) AddSubscription(button->OnClickAsObservable().Subscribe([action](const engine::Unit&) { action(); }));
    };
    click(UI->ButtonLiveControl, [this] { SettingRun(LiveControl()); });
    click(UI->ButtonClose, [this] { Close(); });
    BindSoundSlider(UI->SliderBGM.Get(), UI->TextBGM.Get(), 0);
    BindSoundSlider(UI->SliderSystemSFX.Get(), UI->TextSystemSFX.Get(), 1);
    BindSoundSlider(UI->SliderMusicSound.Get(), UI->TextMusicSound.Get(), 2);
    BindSoundSlider(UI->SliderPlaySFX.Get(), UI->TextPlaySFX.Get(), 3);
    BindSoundSlider(UI->SliderVibrateShort.Get(), UI->TextVibrateShort.Get(), 4);
    BindSoundSlider(UI->SliderVibrateLong.Get(), UI->TextVibrateLong.Get(), 5);
    if (UI->ToggleVeziraDovovaAlarm) {
        engine::Ref<engine::Toggle> alarm = UI->ToggleVeziraDovovaAlarm;
        // Stores the toggle's state right away, which changes nothing as long as SetupEtcGroup has
        // already loaded it from the same setting.
        UserConfigs::VeziraDovovaAlarm.SetValue(alarm->IsOn());
        AddSubscription(ListenTo(*alarm, alarm->onValueChanged, [](bool isOn) { UserConfigs::VeziraDovovaAlarm.SetValue(isOn); }));
    }
    click(UI->ButtonChangeNickName, [this] { SettingRun(ChangeNickname()); });
    click(UI->ButtonChangeNicknameFree, [this] { SettingRun(ChangeNickname()); });
    // Both link buttons start the same task, which picks the provider from the platform and not
    // from the button.
    click(UI->ButtonLinkGoogle, [this] { SettingRun(LinkPlatform()); });
    click(UI->ButtonLinkGameCenter, [this] { SettingRun(LinkPlatform()); });
    click(UI->ButtonUnlinkGoogle, [this] { SettingRun(Unlink(LoginSocialPlatform::GOOGLE)); });
    click(UI->ButtonUnlinkGameCenter, [this] { SettingRun(Unlink(LoginSocialPlatform::GAMECENTER)); });
    click(UI->ButtonUnlinkLocalAccount, [this] { SettingRun(Unlink(LoginSocialPlatform::LOCAL)); });
    click(UI->ButtonLinkLocalAccount, [this] { SettingRun(LinkLocalAccount()); });
    click(UI->ButtonLogout, [this] { SettingRun(Logout()); });
    click(UI->ButtonDeleteUser, [this] { SettingRun(DeleteUser()); });
    click(UI->ButtonLogin, [this] { SettingRun(Login()); });
    click(UI->ButtonTerm, [] { engine::Application::OpenURL(HyperLinkHelper::TermsPageUrl(UserConfigs::Language.Value())); });
    click(UI->ButtonIngameTutorial, [] { SettingRun(Helper::TutorialHelper::ShowPopupGamePlayTutorial()); });
    click(UI->ButtonSync, [this] { SettingRun(OpenSync()); });
    click(UI->ButtonChangeEmail, [this] { SettingRun(ChangeEmail()); });
    click(UI->ButtonChangePassWord, [] {
        SceneManager::PlaySfx("sfx/sfx_open");
        PopupManager::ShowPopup<PopupResetPassword>(PopupResetPasswordArgs(false), true, IndicatorFlags::DO_NOT_OVERRIDE);
    });
    click(UI->ButtonTwitter, [] { HyperLinkHelper::OpenURLX(); });
    click(UI->ButtonYouTube, [] { HyperLinkHelper::OpenURLYoutube(); });
    click(UI->ButtonDiscord, [] { HyperLinkHelper::OpenURLDiscord(); });
    click(UI->ButtonHomepage, [] { HyperLinkHelper::OpenURLHomepage(); });
    click(UI->ButtonContact, [] { HyperLinkHelper::OpenURLContact(); });
    click(UI->ButtonPrologue, [this] { SettingRun(ReplayPrologue()); });
    click(UI->ButtonDownloadAllSong, [this] { SettingRun(DownloadAllSong()); });
    click(UI->ButtonCredit, [] {
        SceneManager::PlaySfx("sfx/sfx_button_enter");
        PopupManager::ShowPopup<PopupCredit>(PopupCreditArgs(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    });
    // A new selection only shows or hides the apply button; the language itself changes in
    // ApplyLanguage.
    if (UI->DropdownLanguage) {
        AddSubscription(ListenTo(*UI->DropdownLanguage, UI->DropdownLanguage->onValueChanged, [this](int32_t) { OnLanguageSelected(); }));
    }
    click(UI->ButtonApplyDropDown, [this] { SettingRun(ApplyLanguage()); });
    if (UI->SliderFrameRate) {
        // Lines the second slider up with the first before any drag.
        OnFrameRateChanged(UI->SliderFrameRate->Value());
        AddSubscription(ListenTo(*UI->SliderFrameRate, UI->SliderFrameRate->onValueChanged, [this](float v) { OnFrameRateChanged(v); }));
    }
    // The flag tells ShowRating which rating is meant: true for the thumb rating, false for the
    // multi rating.
    const std::pair<engine::Ref<engine::Toggle>, bool> ratings[] = {{UI->ToggleMultiRate, false}, {UI->ToggleThumbRate, true}};
    for (const auto& [toggle, isThumb] : ratings) {
        if (!toggle) continue;
        auto* relay = &toggle->GetGameObject().AddComponent<PointerRelay>();
        engine::Ref<engine::Toggle> clicked = toggle;
        const bool thumb = isThumb;
        relay->onClick = [this, clicked, thumb] {
            if (!clicked) return;
            // Both toggles are read at the time of the click, so the event carries the pair of
            // states and not just the one that was clicked.
            const bool thumbOn = UI->ToggleThumbRate && UI->ToggleThumbRate->IsOn();
            const bool multiOn = UI->ToggleMultiRate && UI->ToggleMultiRate->IsOn();
            AmplitudeManager::Send(AmplitudeEventAstralRatingShow(thumbOn, multiOn));
            SettingRun(ShowRating(thumb, clicked->IsOn()));
        };
    }
    click(UI->ButtonRatingApply, [this] { SettingRun(RatingApply()); });
}

// Snaps a free slider position to one of four rates. A value of 0.4 is 40 percent, inside the
// window from 23 to 43, so it picks 75; 0.5 lies between two windows and leaves the rate as it
// was.
void PopupSetting3::OnFrameRateChanged(float value) {
    const float percent = value * 100.0f;
    const auto within = [percent](float position) { return position - FrameInterval <= percent && percent <= position + FrameInterval; };
    FrameRateType rate = CurrentFrameRateType;
    float deco = -1.0f;
    if (within(FrameRate60)) {
        deco = 0.0f;
        rate = FrameRateType::FrameRate60;
    } else if (within(FrameRate75)) {
        deco = 0.33f;
        rate = FrameRateType::FrameRate75;
    } else if (within(FrameRate90)) {
        deco = 0.66f;
        rate = FrameRateType::FrameRate90;
    } else if (within(FrameRate120)) {
        deco = 1.0f;
        rate = FrameRateType::FrameRate120;
    }
    // Only the second slider jumps to the snapped position; the dragged one stays under the
    // finger. Between windows the second slider does not move.
    if (deco >= 0.0f && UI->SliderFrameRateDeco) UI->SliderFrameRateDeco->SetValue(deco);
    // Dragging inside one window calls this many times, and the early return keeps those calls
    // from storing and applying the same rate again.
    if (rate == CurrentFrameRateType) return;
    CurrentFrameRateType = rate;
    const int32_t fps = static_cast<int32_t>(rate);
    engine::Time::SetTargetFrameRate(fps);
    UserConfigs::TargetFrameRate.SetValue(fps);
    // Input is polled as often as frames are drawn, so the two rates have to change together.
    engine::InputSystem::SetPollingFrequency(static_cast<float>(fps));
}

void PopupSetting3::OnLanguageSelected() {
    if (!UI->DropdownLanguage || !UI->ButtonApplyDropDown) return;
    // Compares codes, not indices. With "en" stored, choosing option 2 gives "jp" and shows the
    // button; going back to option 1 hides it again.
    const bool differs = GetLanguageCodeFromNumber(UI->DropdownLanguage->Value()) != UserConfigs::Language.Value();
    SettingActive(UI->ButtonApplyDropDown, differs);
    UI->ButtonApplyDropDown->SetInteractable(differs);
}

void PopupSetting3::SetSpinner(bool on) {
    if (ControlLoading) ControlLoading->SetLoading(on, LoadingType::BASIC);
}

}  // namespace Tonvale::UI
