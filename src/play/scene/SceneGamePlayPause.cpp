// The play scene's pause switch: the pause panel, the resume with its audio reload and three-second
// count-down, and the app going to the background.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "play/field/actions/ControlIngameActionTriggerNoteBase.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/field/view/PlaySEManager.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/LoadingType.h"

namespace Tonvale::UI {

namespace {

// Shows or hides both count-down images together. A missing one is passed over, so callers need no
// check of their own.
void ShowCountDownImages(const engine::Ref<ControlGamePlayUI>& ui, bool show) {
    if (!ui) return;
    if (ui->ImageCountBack) ui->ImageCountBack->GetGameObject().SetActive(show);
    if (ui->ImageCountDown) ui->ImageCountDown->GetGameObject().SetActive(show);
}

}  // namespace

// Turning the pause off needs a chart on the note panel; without one the call does nothing.
// Turning it on first stops a resume that is under way, then halts audio, notes and actions.
void SceneGamePlay::Pause(bool pause) {
    if (!pause) {
        if (IngameNotePanel && IngameNotePanel->IngameLogic()) UnPause();
        return;
    }
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_alter");
    // The count-down belongs to the resume: both stop, and the next resume counts from 3 again.
    iEnumeratorUnPauseProgressing.Stop();
    iEnumeratorCountDown.Stop();
    ShowCountDownImages(UI, false);
    if (IngamePause) IngamePause->Show(playType, track.TrackID, retry);

    gameState = GameState::PAUSE;
    if (engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr) audio->Pause();
    if (PlaySE) PlaySEManager::PlaySE_LongEnd();
    if (IngameNotePanel) {
        // This flag stays set through the count-down until SetSceneUnPause clears it, and
        // DotDamageReziAlbum takes no HP as long as it is set.
        IngameNotePanel->IsPaused = true;
        IngameNotePanel->PauseGame();
        IngameNotePanel->SetNotePanelSpeed(0.0);
        IngameNotePanel->SetBackPanelScroll(0.0f, 0.0f);
        for (const auto& action : IngameNotePanel->GetIngameAssetActionList())
            if (action) action->StopAction();
    }
    controlIngameActionManager.ActionPause();
}

// Back opens the pause but does not resume: a press before the scene is loaded, after its end or
// during a pause is dropped.
void SceneGamePlay::OnBackKey() {
    if (loaded && !isFinished && !isPaused.Value()) isPaused.SetValue(true);
}

void SceneGamePlay::UnPause() {
    iEnumeratorUnPauseProgressing.Stop();
    // The task is kept in a member so that Pause can stop it half-way. The Stop above keeps two
    // resumes from running side by side.
    iEnumeratorUnPauseProgressing = StartTask(unPause());
}

engine::Task<void> SceneGamePlay::unPause() {
    iEnumeratorCountDown.Stop();
    if (UI && UI->IsNeedReloadAudio()) {
        const bool reloaded = co_await ReloadPlayAudio();
        if (!reloaded) {
            // Nothing to play yet: back on the pause panel, so that the player can try again or leave.
            iEnumeratorUnPauseProgressing = {};
            // The handle is emptied before this because Pause stops whatever it holds: a pause
            // raised from here would otherwise stop this very task before it shows the popup.
            isPaused.SetValue(true);
            PopupManager::ShowPopup<PopupAlert>(PopupAlertArgs(L::Get("scene.message.networkerror")), true,
                                                VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            co_return;
        }
    }
    // The count has a handle of its own, so that Pause can stop it as well as the resume that
    // waits for it.
    iEnumeratorCountDown = StartTask(countDown());
    co_await iEnumeratorCountDown;
    SetSceneUnPause();
}

engine::Task<bool> SceneGamePlay::ReloadPlayAudio() {
    isAudioReloading = true;
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    const auto user = Global::User();
    const std::optional<std::string> token = user ? std::optional<std::string>(user->Token) : std::nullopt;
    auto request = std::make_shared<Api::ApiDownloadTrackMp3>(track.AudioFileName, token);
    // The request goes in as a parameter, not as a capture: the closure is gone at the end of this
    // statement, while a coroutine keeps its parameters in its own frame across co_await.
    VodiVoza::LoomTaskExtension::Run([](std::shared_ptr<Api::ApiDownloadTrackMp3> reload) -> engine::Task<void> {
        co_await reload->Send();
    }(request), VodiVoza::LoomTaskLevel::LEVEL_0);
    while (!request->IsDone()) co_await engine::NextFrame();

    // The length has to exceed the minimum: a clip of exactly MIN_CLIP_LENGTH counts as a failed
    // reload.
    const bool playable =
        request->IsSucceed() && request->Audio && request->Audio->Length() > ControlGamePlayUI::MIN_CLIP_LENGTH;
    engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr;
    if (playable && audio) {
        audio->Stop();
        audio->SetClip(request->Audio);
        audio->SetVolume(UserConfigs::GameSound.Value());
        audio->Play();
        // Started and held at once, because SetSceneUnPause continues the source with UnPause and
        // not with Play.
        audio->Pause();
    }
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
    isAudioReloading = false;
    co_return playable && audio;
}

engine::Task<void> SceneGamePlay::countDown() {
    const auto digit = [this](int32_t index) {
        if (UI && UI->ImageCountDown && index < static_cast<int32_t>(SpriteCount.size()))
            UI->ImageCountDown->SetSprite(SpriteCount[static_cast<size_t>(index)]);
    };
    int32_t timer = 0;
    ShowCountDownImages(UI, true);
    digit(0);
    if (UI && UI->ImageCountBack) UI->ImageCountBack->color = engine::Color::White();
    while (timer <= 2 && UI && UI->ImageCountBack) {
        digit(timer);
        timer += 1;
        // After the increment timer is 1, 2 and 3, so the alpha is 1.0, 0.8 and about 0.33 over
        // the three one-second steps. The third step also takes the other sound.
        UI->ImageCountBack->color.a = timer == 2 ? 0.8f : 1.0f / static_cast<float>(timer);
        VodiVoza::UI::SceneManager::PlaySfx(timer == 3 ? "sfx/sfx_count_1" : "sfx/sfx_count");
        co_await engine::Delay(1.0);
    }
    if (IngameNotePanel) {
        // Pause set the speed and the scroll to zero. They are put back here, before
        // SetSceneUnPause lets the notes run again.
        IngameNotePanel->SetNotePanelSpeed(EffectSpeed);
        IngameNotePanel->SetBackPanelScroll(0.0f, 0.1f);
    }
    ShowCountDownImages(UI, false);
}

void SceneGamePlay::SetSceneUnPause() {
    if (IngameNotePanel) IngameNotePanel->IsPaused = false;
    controlIngameActionManager.ActionResume();
    if (IngameNotePanel) IngameNotePanel->Play();
    engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr;
    if (audio) audio->UnPause();
    gameState = GameState::START;
    // The audio is moved to the chart's clock, with sync counted in seconds: at 61500 ms and a
    // sync of 0.5 it goes to 61.0 s.
    if (const auto& logic = Logic(); logic && audio)
        audio->SetTime(static_cast<float>((logic->TimeMilliseconds - sync * 1000.0) * 0.001));
}

// Coming back to the foreground changes nothing here, so the pause stays until it is ended
// elsewhere. A match with a friend is not paused by this.
void SceneGamePlay::OnApplicationPause(bool paused) {
    if (paused && !isPlayWithFriend) isPaused.SetValue(true);
}

}  // namespace Tonvale::UI
