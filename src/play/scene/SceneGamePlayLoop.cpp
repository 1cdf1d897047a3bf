// The play scene's frame step and fixed step: the audio kept on the play clock, the end of the track,
// the queued hit sounds, the scroll speed and the HUD texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBanks.h"
#include "engine/core/Time.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/view/hud/ControlIngameProgressBase.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/PlaySEManager.h"
#include "play/field/INoteInfoReadOnly.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

void SceneGamePlay::OnEnterFrame(float) {
    if (!loaded || !IngameNotePanel || !IngameNotePanel->IsSettedUp || !IngameNotePanel->IsPlaying()) return;
    const auto& logic = Logic();
    if (!logic || !UI) return;
    // A lost clip pauses the play; until the resume brings a new one, nothing is measured against it (its
    // end is not the track's).
    if (UI->IsNeedReloadAudio()) {
        if (!isAudioReloading && !isPaused.Value()) isPaused.SetValue(true);
        return;
    }
    engine::AudioSource* audio = UI->AudioPlayer.Get();
    if (audio == nullptr || !audio->Clip()) return;
    const float clipLength = audio->Clip()->Length();
    if (ControlIngameProgress) ControlIngameProgress->SetProgressNormalize(audio->Time() * audioLengthDevided);

    // The note field may step its clock after this step in the frame; until it has, its clock is the last
    // frame's, and the music of a long frame would read as ahead of it and be moved back.
    const int32_t clock = logic->TimeMilliseconds + IngameNotePanel->ClockStepPendingMilliseconds();
    const float target = static_cast<float>(clock - static_cast<int32_t>(sync * 1000.0f)) * 0.001f;
    const float drift = audio->Time() - target;
    if ((drift > SyncModifyConstant || drift < -SyncModifyConstant) && target < clipLength) audio->SetTime(target);
    if (!isFinished && clock >= nextSyncReportMilliseconds) ReportSync(*audio, clock);

    if (!isFinished && clipLength > 0.0f &&
        clipLength * 1000.0f - static_cast<float>(EndMarginMilliseconds) < static_cast<float>(logic->TimeMilliseconds)) {
        isFinished = true;
        ReportSync(*audio, clock);
        audio->Pause();
        if (PlaySE) PlaySEManager::PlaySE_LongEnd();
        VodiVoza::LoomTaskExtension::Run(Exit(TrackEndState(), false), VodiVoza::LoomTaskLevel::LEVEL_1);
        Log::Trace("finished!");
    }

    if (PlaySE) {
        while (!PlaySePoolList.empty() && PlaySePoolList.front() <= logic->TimeMilliseconds + frameMilliSecond) {
            PlaySEManager::PlaySE_Perfect(PlaySePoolList.front());
            PlaySePoolList.erase(PlaySePoolList.begin());
        }
    }
}

void SceneGamePlay::ReportSync(const engine::AudioSource& audio, int32_t clockMilliseconds) {
    nextSyncReportMilliseconds = (clockMilliseconds / 1000 + 1) * 1000;
    lastSyncSample.musicSeconds = audio.PlayedTime();
    lastSyncSample.clockSeconds = clockMilliseconds * 0.001;
    lastSyncSample.driftMilliseconds =
        static_cast<int32_t>(std::lround((lastSyncSample.musicSeconds - lastSyncSample.clockSeconds) * 1000.0));
    if (!Log::IsDebugEnabled()) return;
    // The offset stands for the device's latency as the player calibrated it: while the clock follows the
    // music, drift + offset + latency is near 0, and near 0 drift is music heard on the clock.
    const int32_t rate = engine::AudioMixer::OutputSampleRate();
    const auto latency = static_cast<int32_t>(std::lround(engine::AudioMixer::DeviceLatencyFrames() * 1000.0 / (rate > 0 ? rate : 1)));
    char line[160];
    std::snprintf(line, sizeof line, "play sync: music %.3f s, clock %.3f s, drift %+d ms (offset %+d ms, device latency %d ms)",
                  lastSyncSample.musicSeconds, lastSyncSample.clockSeconds, lastSyncSample.driftMilliseconds,
                  static_cast<int>(std::lround(sync * 1000.0f)), latency);
    Log::Debug(line);
}

void SceneGamePlay::FixedUpdate() {
    if (!loaded) return;
    if (gameState == GameState::START) CheckEffectSpeed();
    if (actionFixedUpdateGameLogic) actionFixedUpdateGameLogic();
}

void SceneGamePlay::CheckEffectSpeed() {
    if (!IngameNotePanel || EffectSpeed == IngameNotePanel->PanelSpeed) return;
    EffectSpeed = IngameNotePanel->PanelSpeed;
    IngameNotePanel->SetNotePanelSpeed(EffectSpeed);
}

void SceneGamePlay::SetRateAndScoreUIText() {
    if (ControlIngameRate) ControlIngameRate->SetRateUIText();
    if (ControlIngameScore) ControlIngameScore->SetScoreUIText();
    if (isPlayWithFriend) SetFriendRateAndScoreUIText();
}

void SceneGamePlay::SfxCharming(const NoteHitEventArgs& e) {
    if (e.LongEnd || !PlaySE || e.TargetNote == nullptr) return;
    const auto& logic = Logic();
    const int32_t clock = logic ? logic->TimeMilliseconds : 0;
    const int32_t noteTime = e.TargetNote->TimeMilliseconds();
    if (noteTime - clock < 1)
        PlaySEManager::PlaySE_Perfect(clock);
    else
        AddPlaySePool(noteTime);
}

void SceneGamePlay::AddPlaySePool(int32_t timeMilliseconds) {
    const auto at = std::lower_bound(PlaySePoolList.begin(), PlaySePoolList.end(), timeMilliseconds);
    PlaySePoolList.insert(at, timeMilliseconds);
}

void SceneGamePlay::ResetCharmingSoundTimer() { PlaySEManager::LastMilliSecondInit(); }

void SceneGamePlay::VibrateShort() {
    if (!vibrate) return;
    const auto& logic = Logic();
    Vibrator::Vibrate(ShortVibrationMilliseconds, (logic ? logic->TimeMilliseconds : 0) * 1000);
}

void SceneGamePlay::VibrateLong() {
    if (!vibrateLong) return;
    const auto& logic = Logic();
    Vibrator::VibrateLong(LongVibrationMilliseconds, (logic ? logic->TimeMilliseconds : 0) * 1000);
}

engine::Task<void> SceneGamePlay::PlaySeDelay(int32_t gradeIndex, float delay, int32_t timeMilliseconds) {
    co_await engine::Delay(delay);
    if (gradeIndex == 0) PlaySEManager::PlaySE_Perfect(timeMilliseconds);
    if (gradeIndex == 1) PlaySEManager::PlaySE_Great(timeMilliseconds);
    if (gradeIndex == 2) PlaySEManager::PlaySE_Good(timeMilliseconds);
}

engine::Task<void> SceneGamePlay::Corou() {
    engine::SoundBanks::PostEvent("play_sfx", GetGameObject());
    co_return;
}

}  // namespace Tonvale::UI
