/*
 * Runs the title screen as a chain of stages: SceneInitAnim plays the intro clip, SceneLoopAnim
 * starts the looping clip and the sign-in, and a touch on the start button plays the closing clip
 * and opens the next scene. A stored token leads to tryAutoLogin, which shows the start button
 * when done; without one, ProgressLogin opens the login popup. The touchToStart flag tells the
 * music task that the player is leaving. Most stages are tasks that hold the scene by Ref and test
 * it after waiting, since the scene may be destroyed in between.
 */
#include "features/lobby/signin/SceneLogin2.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reactive/Observable.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/SceneLobby.h"
#include "frame/data/DataManageHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

namespace {

// Null when there is no scene manager or it has no music source, so callers test the result before
// use.
engine::AudioSource* TitleMusicSource() {
    SceneManager* manager = SceneManager::singleton.Get();
    return manager ? manager->AudioSourceBGM.Get() : nullptr;
}

void SetTitleObjectActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

void SceneLogin2::OnInit(const VodiVoza::UI::ISceneParameters&) {
    if (engine::Camera* camera = SceneManager::UICamera()) camera->orthographic = true;
    SceneManager::PlayBGM("bgm/title_intro");
    // The track is loaded but held, so that SceneInitAnim can release it from time zero together
    // with the intro clip.
    SceneManager::SetBgmPause(true);
    // Looping is off because ChangeBGM finds out that the track has ended by seeing it stop.
    if (engine::AudioSource* music = TitleMusicSource()) music->SetLoop(false);
    StartTask(SceneInitAnim(this));
    // The start button and its image stay hidden until tryAutoLogin has finished; a touch before
    // that would leave the title with the sign-in still running.
    SetTitleObjectActive(ButtonTouchToStart.Get(), false);
    SetTitleObjectActive(TouchToStartImage.Get(), false);
    SetTitleObjectActive(ImageLoading.Get(), false);
    if (ButtonTouchToStart)
        AddSubscription(ButtonTouchToStart->OnClickAsObservable().Subscribe([this](const engine::Unit&) { TouchToStartClick(); }));
    if (ButtonAnimSkip)
        AddSubscription(ButtonAnimSkip->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickSkip(); }));
    if (TextVersion) TextVersion->SetText(L::Get("scene.login.version", engine::Application::Version()));
    SetStatus("");
}

void SceneLogin2::OnDestroy() {
    // The UI camera is shared with other scenes, so the switch made in OnInit is undone here.
    if (engine::Camera* camera = SceneManager::UICamera()) camera->orthographic = false;
    StopAllTasks();
    // The glow and fade tweens loop endlessly and work on this scene's images, so they must not
    // outlive it.
    TweenAnimEnd();
}

void SceneLogin2::SetStatus(const std::string& text) {
    if (TextStatus) TextStatus->SetText(text);
}

void SceneLogin2::PlayTitleClip(const std::string& name, bool loop) {
    if (!AnimationTitle) return;
    AnimationTitle->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Default;
    if (engine::AnimationState* state = AnimationTitle->GetState(name)) {
        // The mode is set on the clip's state as well as on the component. Callers that wait for
        // IsPlaying to turn false must pass loop as false, since a looping clip does not end.
        state->wrapMode = AnimationTitle->wrapMode;
        state->speed = 1.0f;
    }
    AnimationTitle->PlayFromStart(name);
}

engine::Task<void> SceneLogin2::SceneInitAnim(engine::Ref<SceneLogin2> self) {
    co_await engine::NextFrame();
    if (!self) co_return;
    SetTitleObjectActive(self->ButtonAnimSkip.Get(), true);
    if (engine::AudioSource* music = TitleMusicSource()) music->SetTime(0.0f);
    SceneManager::SetBgmPause(false);
    self->PlayTitleClip(self->clipName[0], false);
    while (true) {
        co_await engine::EndOfFrame();
        if (!self) co_return;
        engine::Animation* title = self->AnimationTitle.Get();
        // A missing animation also leaves the loop, so the sign-in still starts when there is no
        // title clip to wait for.
        if (!title || !title->IsPlaying(self->clipName[0])) break;
    }
    self->SceneLoopAnim();
}

// Skipping moves the intro forward and does not start the next stage itself. SceneInitAnim is
// still watching the clip and calls SceneLoopAnim when it ends, so the sign-in is started from one
// place.
void SceneLogin2::OnClickSkip() {
    SetTitleObjectActive(ButtonAnimSkip.Get(), false);
    SceneManager::PlayBGM("bgm/title_main");
    // Set after PlayBGM, so that the position applies to the new track and not to the intro music.
    if (engine::AudioSource* music = TitleMusicSource()) music->SetTime(SkipBgmTime);
    if (!AnimationTitle) return;
    if (engine::AnimationState* intro = AnimationTitle->GetState(clipName[0])) intro->time = SkipAnimTime;
}

void SceneLogin2::SceneLoopAnim() {
    if (engine::AudioSource* music = TitleMusicSource()) music->SetLoop(false);
    LoomTaskExtension::Run(ChangeBGM(this), LoomTaskLevel::LEVEL_0);
    SetTitleObjectActive(ButtonAnimSkip.Get(), false);
    PlayTitleClip(clipName[1], true);
    // The stored token alone picks the road here; whether it is still accepted is found out in
    // tryAutoLogin.
    if (UserConfigs::GetUserToken().empty()) {
        LoomTaskExtension::Run(ProgressLogin(this), LoomTaskLevel::LEVEL_0);
        return;
    }
    SetStatus(L::Get("scene.login.login.progress"));
    const auto platform = static_cast<LoginSocialPlatform>(UserConfigs::AccountPlatform.Value());
    // The user must be in place before tryAutoLogin runs, because that task takes it from Global.
    Global::SetUser(std::make_shared<User>(platform));
    LoomTaskExtension::Run(tryAutoLogin(this), LoomTaskLevel::LEVEL_0);
}

// Looks at the music once a frame and starts the follow-up track when the current one has stopped.
// A touch on the start button ends the watch without a new track.
engine::Task<void> SceneLogin2::ChangeBGM(engine::Ref<SceneLogin2> self) {
    while (self && !self->touchToStart) {
        engine::AudioSource* music = TitleMusicSource();
        if (!music || !music->IsPlaying()) break;
        co_await engine::NextFrame();
    }
    // The title has gone, or the player is on the way out: the closing fade owns the music.
    if (!self || self->touchToStart) co_return;
    SceneManager::PlayBGM("bgm/TitleIntro3");
}

// This road does not show the start button: the login popup opens the home scene itself after a
// success. The guest is made the global user before its setup is awaited.
engine::Task<void> SceneLogin2::ProgressLogin(engine::Ref<SceneLogin2> self) {
    if (self) self->SetStatus("");
    auto guest = std::make_shared<User>(true);
    Global::SetUser(guest);
    co_await guest->SetUserAsGuest();
    if (!self) co_return;
    PopupManager::ShowPopup<PopupLogin2>(PopupLoginArgs(), false, IndicatorFlags::DO_NOT_OVERRIDE);
}

engine::Task<void> SceneLogin2::tryAutoLogin(engine::Ref<SceneLogin2> self) {
    if (self) self->SetStatus(L::Get("scene.login.login.progress"));
    const auto user = Global::User();
    if (user) co_await user->TryLogin();
    if (!self) co_return;
    // Still being a guest after TryLogin means the sign-in failed. The player is shown the user's
    // message and the road then goes on, so the start button appears for a guest too.
    if (user && user->IsGuest) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(user->Message), true,
                                                              IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        if (!self) co_return;
    }
    self->SetStatus(L::Get("scene.login.movefiles"));
    co_await Helper::DataManageHelper::MoveFiles();
    if (!self) co_return;
    co_await LoadData(self);
    if (!self) co_return;
    // Read again rather than reusing the pointer from the top, since the global user may have been
    // replaced during the waits.
    const auto signedIn = Global::User();
    self->SetStatus(!signedIn || signedIn->IsGuest ? std::string() : L::Get("scene.login.login.success"));
    SetTitleObjectActive(self->ButtonTouchToStart.Get(), true);
    SetTitleObjectActive(self->TouchToStartImage.Get(), true);
}

engine::Task<void> SceneLogin2::LoadData(engine::Ref<SceneLogin2> self) {
    if (self->ImageLoadingFill) self->ImageLoadingFill->SetFillAmount(0.0f);
    SetTitleObjectActive(self->ImageLoading.Get(), true);
    self->StartTask(LoadingHandleMove(self));
    SetTitleObjectActive(self->ImageLoading.Get(), false);
    SetTitleObjectActive(self->TextStatus.Get(), false);
    if (self->ButtonTouchToStart) self->ButtonTouchToStart->SetInteractable(true);
    co_return;
}

// Keeps the handle at the end of the filled part, frame by frame, until the loading image is
// hidden or gone.
engine::Task<void> SceneLogin2::LoadingHandleMove(engine::Ref<SceneLogin2> self) {
    while (self && self->ImageLoading && self->ImageLoading->GetGameObject().ActiveSelf()) {
        engine::RectTransform* fillRect = self->ImageLoadingFill ? self->ImageLoadingFill->GetRectTransform() : nullptr;
        if (fillRect && self->RectLoadingHandle) {
            const float width = fillRect->Rect().width;
            // The position is measured from the middle of the bar. With a width of 400, a fill of
            // 0 gives -200, 0.25 gives -100 and 1 gives 200.
            const float x = width * self->ImageLoadingFill->FillAmount() - 0.5f * width;
            self->RectLoadingHandle->SetLocalPosition({x, 0.0f, 0.0f});
        }
        co_await engine::NextFrame();
    }
}

void SceneLogin2::TouchToStartClick() {
    // Set before anything else, so that ChangeBGM does not start a new track over the closing
    // fade. Hiding the button then keeps a second tap from starting the exit twice.
    touchToStart = true;
    SetTitleObjectActive(ButtonTouchToStart.Get(), false);
    LoomTaskExtension::Run(StartClicked(this), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneLogin2::StartClicked(engine::Ref<SceneLogin2> self) {
    // The exit runs as a task of the scene itself, so the StopAllTasks call in OnDestroy applies
    // to it.
    if (self) self->StartTask(SceneToBeforeAnim<SceneLobby>(self));
    co_return;
}

// T is the scene to open once the closing clip and the music fade are over. The body is in this
// source file, so another file cannot use it with a new scene type unless it is instantiated here.
template <class T>
engine::Task<void> SceneLogin2::SceneToBeforeAnim(engine::Ref<SceneLogin2> self) {
    self->PlayTitleClip(self->clipName[2], false);
    while (true) {
        co_await engine::EndOfFrame();
        if (!self) co_return;
        // Asks for no particular clip, so the wait lasts as long as the component plays anything
        // at all.
        if (!self->AnimationTitle || !self->AnimationTitle->IsPlaying()) break;
    }
    // Awaited so the music is silent before the scene changes. What follows uses static calls
    // only, so self needs no further test.
    co_await SceneManager::SetBgmFade(0.0f, StartFadeTime);
    // The exhibition kiosk starts each visitor at its questions.
    if (Util::IsFestival()) {
        Routes::SceneToFestival();
        co_return;
    }
    SceneManager::SceneTo<T>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

void SceneLogin2::SkipOff() {
    SetTitleObjectActive(ButtonAnimSkip.Get(), false);
    // Brings the volume back to the player's setting, which a fade such as the one in BGMFadeOut
    // leaves at 0.
    if (engine::AudioSource* music = TitleMusicSource()) music->SetVolume(UserConfigs::PlayBgm.Value());
    SceneManager::PlayBGM("bgm/title_main");
}

void SceneLogin2::BGMFadeOut() {
    SetTitleObjectActive(ButtonAnimSkip.Get(), false);
    if (engine::AudioSource* music = TitleMusicSource())
        tweens.push_back(engine::tweens::Fade(*music, 0.0f, BgmFadeTime).SetEase(engine::Ease::Linear));
}

void SceneLogin2::TweenAnimInit() {
    UserConfigs::LoginAnimSkip.SetValue(false);
    // Moves an image 5 units up in 2 seconds and back again without end: from y 10 to 15, then
    // down to 10.
    auto rise = [this](engine::Image* glow) {
        engine::RectTransform* rect = glow ? glow->GetRectTransform() : nullptr;
        if (!rect) return;
        tweens.push_back(engine::tweens::LocalMoveY(*rect, rect->LocalPosition().y + 5.0f, 2.0f)
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(-1, engine::LoopType::Yoyo));
    };
    // The start alpha is written first because the tween runs from the current value. With 0.25,
    // 1.0 and 1.5 the image brightens for 1.5 seconds and dims for 1.5, a cycle of 3 seconds.
    auto fade = [this](engine::Image* image, float from, float to, float seconds) {
        if (!image) return;
        engine::Color color = image->color;
        color.a = from;
        image->color = color;
        tweens.push_back(engine::tweens::Fade(*image, to, seconds).SetLoops(-1, engine::LoopType::Yoyo));
    };
    rise(TweenCharGlow1.Get());
    engine::Ref<engine::Image> glow2 = TweenCharGlow2;
    seq = engine::tweens::NewSequence();
    // The second glow starts 0.2 seconds later, so the two do not rise in step. The callback
    // reaches this scene through rise, which is why TweenAnimEnd kills the sequence too.
    seq.InsertCallback(0.2f, [rise, glow2] { rise(glow2.Get()); });
    fade(TweenCharGlow1.Get(), 0.25f, 1.0f, 1.5f);
    fade(TweenCharGlow2.Get(), 0.25f, 1.0f, 1.5f);
    fade(TweenMusicNote.Get(), 1.0f, 0.5f, 2.5f);
    fade(TweenMusicNoteFront.Get(), 1.0f, 0.5f, 2.5f);
    fade(TweenLogo.Get(), 1.0f, 0.5f, 1.0f);
}

void SceneLogin2::TweenAnimEnd() {
    // Killed before the list is cleared, as the handles needed to stop them are gone afterwards.
    for (const auto& tween : tweens) tween.Kill();
    tweens.clear();
    seq.Kill();
}

void SceneLogin2::SetTextAnim(const std::string& key) {
    if (TextAnim) TextAnim->SetText(L::Get(key, "test"));
}

}  // namespace Tonvale::UI
