/*
 * Lets the player calibrate the sync offset inside a story by tapping to a metronome, and plays
 * the gear decoration around it. Taps refine the sync value and raise step; reaching TapCount
 * swaps the tap panel for the one with the fine adjustment buttons. Saving stores the value and
 * sets syncEnd, which the story row is waiting for. The music is paused while the asset is enabled
 * and given back when it is disabled or destroyed. The gear classes start their animation on
 * enable and play a closing clip on hide.
 */
#include "features/story/assets/ControlStorySync.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/CONSTANTS.h"
#include "play/sync/PopupSync.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

void BindStorySync(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action) {
    // The owner keeps the subscription, and a button missing from the template is skipped.
    if (button) owner.AddSubscription(ListenTo(*button, button->onClick, [action] { action(); }));
}

}  // namespace

void ControlStorySync::Awake() {
    BindStorySync(*this, ButtonTap, [this] { OnTap(); });
    BindStorySync(*this, ButtonRetry, [this] { OnClickRetry(); });
    BindStorySync(*this, ButtonRetry2, [this] { OnClickRetry2(); });
    BindStorySync(*this, ButtonSave, [this] { OnClickSave(); });
    BindStorySync(*this, ButtonSyncP1, [this] { OnClickSync(0.001f); });
    BindStorySync(*this, ButtonSyncP5, [this] { OnClickSync(0.005f); });
    BindStorySync(*this, ButtonSyncP10, [this] { OnClickSync(0.01f); });
    BindStorySync(*this, ButtonSyncM1, [this] { OnClickSync(-0.001f); });
    BindStorySync(*this, ButtonSyncM5, [this] { OnClickSync(-0.005f); });
    BindStorySync(*this, ButtonSyncM10, [this] { OnClickSync(-0.01f); });
    // Step drives the panels: 0 starts a new measurement from the default offset, and TapCount
    // ends the tapping. The values between change nothing here.
    AddSubscription(step.Subscribe([this](int32_t value) {
        if (value == 0) sync.SetValue(CONSTANTS::SYNC_DEFAULT_VALUE);
        else if (value >= TapCount) ShowPanels(false);
    }));
    AddSubscription(sync.Subscribe([this](float value) {
        if (TextSync) TextSync->SetText(PopupSync::SyncLabel(value));
    }));

    // Set after the subscriptions, so the handlers are in place for the starting values.
    step.SetValue(0);
    ShowPanels(true);
    sync.SetValue(CONSTANTS::SYNC_DEFAULT_VALUE);
}

// The music is held while the calibration is live: the template pool keeps a built, deactivated
// original, which must not leave the music paused.
void ControlStorySync::OnEnable() {
    lowLatency.Hold(true);
    // The playing states must be read before the pause and only once. Reading them again while the
    // music is held would record it as silent, and it would not come back.
    if (audioTaken) return;
    bgmState = SceneManager::GetBGMState();
    previewState = SceneManager::IsPreviewPlaying();
    SceneManager::SetBgmPause(true);
    SceneManager::SetPreviewPause(true);
    audioTaken = true;
}

void ControlStorySync::OnDisable() {
    lowLatency.Hold(false);
    GiveBackMusic();
}

void ControlStorySync::OnDestroy() { GiveBackMusic(); }

// Reached from both OnDisable and OnDestroy; the flag makes the second call do nothing. Only what
// was playing at the start is resumed, so music that was already silent stays so.
void ControlStorySync::GiveBackMusic() {
    if (!audioTaken) return;
    audioTaken = false;
    if (bgmState) SceneManager::SetBgmPause(false);
    if (previewState) SceneManager::SetPreviewPause(false);
}

void ControlStorySync::ShowPanels(bool measuring) {
    if (RectTap) RectTap->SetActive(measuring);
    if (RectSync) RectSync->SetActive(!measuring);
}

engine::Task<void> ControlStorySync::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(std::move(row));
    co_await base;
    // The row ends once Save has been pressed, whatever its word. After that, later rows pass
    // straight through.
    co_await engine::WaitUntil([this] { return syncEnd; });
}

void ControlStorySync::OnTap() {
    const float t = Metronome ? Metronome->Time() : 0.0f;
    const float measured = PopupSync::TapResult(t);
    // The weight belongs to the step before this tap is counted.
    const float weight = PopupSync::TapWeight(step.Value());
    const float current = sync.Value();
    // Moves the offset part of the way to the new measurement: from 0.02 towards 0.06 with weight
    // 0.25 it becomes 0.03. The offset is stored before step rises, so it is final when the last
    // tap switches the panels.
    sync.SetValue(current + (measured - current) * weight);
    step.SetValue(step.Value() + 1);
}

void ControlStorySync::OnClickRetry() {
    // Setting step to 0 also puts the offset back to its default through the subscription in
    // Awake.
    step.SetValue(0);
    ShowPanels(true);
}

// Restarts the measurement without touching the panels.
void ControlStorySync::OnClickRetry2() {
    step.SetValue(0);
    sync.SetValue(CONSTANTS::SYNC_DEFAULT_VALUE);
}

void ControlStorySync::OnClickSync(float delta) { sync.SetValue(sync.Value() + delta); }

void ControlStorySync::OnClickSave() {
    // A second press is ignored, so the stored value cannot change once the row has been released.
    if (syncEnd) return;
    const float value = sync.Value();
    UserConfigs::Sync.SetValue(value);
    // An offset beyond the limit in either direction also turns the PlaySe setting down to 0; one
    // exactly at the limit leaves it alone.
    if (std::fabs(value) > CONSTANTS::SYNC_CHARMING_END_ABSOLUTE_VALUE) UserConfigs::PlaySe.SetValue(0.0f);
    // Set last, because it lets the waiting row go on and the settings must be written by then.
    syncEnd = true;
}

void ControlGearUI::OnEnable() { AnimEvent(); }

void ControlGearUI::AnimEvent() {
    // Started without waiting, so the decorations begin to turn along with the clip.
    if (AnimationGear) StartTask(AnimationGear->ForcePlay(1.0f, std::string(CTR_GEAR_UI), true, nullptr));
    for (int32_t i = 0; i < static_cast<int32_t>(RotateDeco.size()); ++i) RotateDecoEvent(i);
}

void ControlGearUI::RotateDecoEvent(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(RotateDeco.size()) || !RotateDeco[static_cast<size_t>(index)]) return;
    engine::Ref<Rotate> spinner = RotateDeco[static_cast<size_t>(index)];
    // The decoration's own speed is the tween's goal, so it has to be read before the next line
    // clears it.
    const engine::Vector3 speed = spinner->Speed;
    spinner->Speed = {0.0f, 0.0f, 0.0f};
    // The lambdas hold a Ref and test it on each call, as the decoration may be destroyed during
    // the tween. InBack first dips below the start, so the gear turns back slightly before it
    // spins up to speed.
    engine::tweens::To<engine::Vector3>([spinner] { return spinner ? spinner->Speed : engine::Vector3{}; },
                                        [spinner](engine::Vector3 value) {
                                            if (spinner) spinner->Speed = value;
                                        },
                                        speed, SpinUpDuration)
        .SetEase(engine::Ease::InBack)
        .SetTarget(*spinner);
}

engine::Task<void> ControlGearUI::GearHide() {
    if (!AnimationGear) co_return;
    // Awaited, so Hide of the story asset, which calls this, lasts until the closing clip is over
    // and the asset is not destroyed in the middle of it.
    auto hide = AnimationGear->ForcePlay(1.0f, std::string(CTR_GEAR_UI_HIDE), true, nullptr);
    co_await hide;
}

engine::Task<void> ControlStoryGearUI::Show(ControlScriptItem2 /*row*/) {
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    co_return;
}

engine::Task<void> ControlStoryGearUI::Hide(ControlScriptItem2 /*row*/) {
    if (!ControlGearUI) co_return;
    auto hide = ControlGearUI->GearHide();
    co_await hide;
}

}  // namespace Tonvale::UI
