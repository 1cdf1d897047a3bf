/*
 * Turns a press into a timed hold: the pointer handlers keep two counters, Update adds up held
 * seconds in currentValue, and the marker, mask and sound follow from that value. Show plays the
 * intro and then waits for HoldEnd, which Success sets when its closing sequence is over.
 * EnterReady gates Update; it is cleared before a reset or success task starts, and ResetHold's
 * callback sets it again. The tasks keep a Ref to the component and test it after the tween waits
 * before touching members.
 */
#include "features/story/player/ControlUserActionHoldStave.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

namespace {

constexpr float kStaveHandDrop = -50.0f;

// Both tweens start at the same second of the sequence, so the hand fades while it slides.
void MoveHand(engine::Sequence& sequence, float at, engine::Image& hand, engine::Color color, float y, float duration) {
    sequence.Insert(at, engine::tweens::ColorTo(hand, color, duration));
    sequence.Insert(at, engine::tweens::LocalMoveY(hand.GetGameObject().GetTransform(), y, duration));
}

}  // namespace

// Counters rather than flags let several pointers overlap: with two fingers on the stave, lifting
// one takes downCount from 2 to 1 and the hold goes on.
void ControlUserActionHoldStave::OnPointerEnter(engine::PointerEventData& /*data*/) { ++enterCount; }
void ControlUserActionHoldStave::OnPointerExit(engine::PointerEventData& /*data*/) { --enterCount; }
void ControlUserActionHoldStave::OnPointerDown(engine::PointerEventData& /*data*/) { ++downCount; }
void ControlUserActionHoldStave::OnPointerUp(engine::PointerEventData& /*data*/) { --downCount; }

void ControlUserActionHoldStave::SetWaitingEffects(bool playing) {
    for (engine::ParticleSystem* effect : {ParticleSpread1.Get(), ParticleSpread2.Get()}) {
        if (!effect) continue;
        effect->loop = playing;
        if (playing) effect->Play();
    }
}

void ControlUserActionHoldStave::SetPromptShown(bool shown) {
    if (RectTouch) RectTouch->GetGameObject().SetActive(shown);
    if (TextDescription) TextDescription->GetGameObject().SetActive(shown);
}

engine::Task<void> ControlUserActionHoldStave::Show(ControlScriptItem2 row) {
    engine::Ref<ControlUserActionHoldStave> self = this;
    // Kept in a field because ResetHold fades the source to 0 and needs this value to bring it
    // back.
    currentPlaySeVolume = UserConfigs::PlaySe.Value();
    AudioSource = SceneManager::GetAudioSourceSfx();
    AudioClip = SceneManager::GetCilp(std::string(HoldSound));
    if (AudioSource) {
        AudioSource->SetVolume(currentPlaySeVolume);
        AudioSource->SetClip(AudioClip);
    }
    if (TextDescription) TextDescription->SetText(L::Get(row.AssetActionValue1.value_or(std::string())));
    SetPromptShown(false);
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    // Set before the intro is awaited, so Update already counts a press made while the intro
    // plays.
    EnterReady = true;
    if (ImageHold) ImageHold->SetEnabled(false);
    if (ImageBG) ImageBG->color = Util::ColorTransparentWhite;
    if (ImageStaveBlack) ImageStaveBlack->color = engine::Color::Clear();
    if (ImageHand) ImageHand->color = Util::ColorTransparentWhite;
    if (RectMask) RectMask->SetSizeDelta(maskSize);
    if (ImageHand) ImageHand->GetGameObject().GetTransform().SetLocalPosition({0.0f, kStaveHandDrop, 0.0f});

    engine::Sequence intro = engine::tweens::NewSequence();
    if (ImageBG) intro.Insert(0.0f, engine::tweens::ColorTo(*ImageBG, engine::Color::White().WithAlpha(0.3f), 1.0f));
    if (ImageStaveBlack) intro.Insert(0.0f, engine::tweens::ColorTo(*ImageStaveBlack, engine::Color::Black(), 1.0f));
    // The hand waits for the veil and the black stave, which end at 1.0, then rises from -50 to 0;
    // the intro lasts 1.5 seconds.
    if (ImageHand) MoveHand(intro, 1.0f, *ImageHand, engine::Color::White(), 0.0f, 0.5f);
    auto introDone = intro.WaitForCompletion();
    co_await introDone;
    if (!self) co_return;

    if (ImageHold) ImageHold->SetEnabled(true);
    SetPromptShown(true);
    SetWaitingEffects(true);
    // HoldEnd comes only after the closing animation, so whoever awaits Show also waits through
    // that.
    co_await engine::WaitUntil([this] { return HoldEnd; });
}

void ControlUserActionHoldStave::Update() {
    if (EnterReady) Progress();
    // Tested again because Progress may just have ended the hold; drawing then would snap the mask
    // to zero width instead of leaving the shrinking to ResetHold's tween.
    if (EnterReady) Display();
}

void ControlUserActionHoldStave::Progress() {
    if (enterCount > 0 && downCount > 0) {
        // The test comes before the addition, so success falls on the frame after the limit is
        // reached, and an overshoot such as 5.01 is cut back to 5.
        if (currentValue >= MaxDuration) {
            EnterReady = false;
            currentValue = MaxDuration;
            StartTask(Success());
        } else {
            currentValue += engine::Time::DeltaTime();
        }
    } else if (currentValue > 0.0f) {
        // Needs some held time, so an untouched prompt at 0 is not reset every frame.
        FailHold();
    }
}

void ControlUserActionHoldStave::Display() {
    if (currentValue > 0.0f) {
        SetPromptShown(false);
        // The clip is started once, not every frame, and again if it ends before the hold does.
        if (AudioSource && !AudioSource->IsPlaying()) {
            AudioSource->SetClip(AudioClip);
            AudioSource->Play();
        }
    }
    const float progress = currentValue / MaxDuration;
    // Maps progress 0 to 1 onto x from -550 to 550: at 0.25 this is (0.25 - 0.5) * 2 * 550 = -275.
    if (RectMoveMain)
        RectMoveMain->SetLocalPosition({(progress - 0.5f) * 2.0f * MaxMoveX, PositionYCurve.Evaluate(progress) * MaxMoveY, 0.0f});
    // The mask widens in step with the marker: 2.5 held seconds give 2.5 * 1200 / 5 = 600.
    maskSize.x = currentValue * MaskSizeWidth / MaxDuration;
    if (RectMask) RectMask->SetSizeDelta(maskSize);
}

void ControlUserActionHoldStave::FailHold() {
    EnterReady = false;
    currentValue = 0.0f;
    for (engine::ParticleSystem* effect : {ParticleSpread1.Get(), ParticleSpread2.Get()})
        if (effect) effect->loop = false;
    StartTask(ResetHold());
}

engine::Task<void> ControlUserActionHoldStave::ResetHold() {
    engine::Ref<ControlUserActionHoldStave> self = this;
    if (ImageHold) ImageHold->SetEnabled(false);
    // Only the field is zeroed here; the mask itself keeps its width, from which the tween below
    // shrinks it.
    maskSize.x = 0.0f;
    engine::Sequence reset = engine::tweens::NewSequence();
    if (ImageHand) MoveHand(reset, 0.0f, *ImageHand, Util::ColorTransparentWhite, kStaveHandDrop, 0.5f);
    if (RectMask) reset.Insert(0.0f, engine::tweens::SizeDelta(*RectMask, {0.0f, maskSize.y}, 0.5f));
    if (AudioSource) reset.Insert(0.0f, engine::tweens::Fade(*AudioSource, 0.0f, 0.5f));
    // Input reopens at 0.6, after the mask and volume fades have ended at 0.5; earlier, Display
    // would fight the mask tween. The hand is still returning until 1.1.
    reset.InsertCallback(0.6f, [this, self] {
        if (!self) return;
        EnterReady = true;
        if (AudioSource) AudioSource->Stop();
    });
    if (ImageHand) MoveHand(reset, 0.6f, *ImageHand, engine::Color::White(), 0.0f, 0.5f);
    auto done = reset.WaitForCompletion();
    co_await done;
    if (!self) co_return;
    if (AudioSource) AudioSource->SetVolume(currentPlaySeVolume);
    SetPromptShown(true);
    if (ImageHold) ImageHold->SetEnabled(true);
    SetWaitingEffects(true);
}

void ControlUserActionHoldStave::SuccessHold() {
    EnterReady = false;
    StartTask(Success());
}

engine::Task<void> ControlUserActionHoldStave::Success() {
    engine::Ref<ControlUserActionHoldStave> self = this;
    if (ImageHold) ImageHold->SetEnabled(false);
    maskSize.x = 0.0f;
    engine::Sequence success = engine::tweens::NewSequence();
    if (ImageHand) MoveHand(success, 0.0f, *ImageHand, Util::ColorTransparentWhite, kStaveHandDrop, 0.5f);
    if (ImageStaveBlack) success.Insert(0.0f, engine::tweens::ColorTo(*ImageStaveBlack, Util::ColorTransparentWhite, 0.5f));
    // The stave dips to 0.99 from 0.5 to 0.8, then swells to 1.05 and fades out until 1.8.
    if (ImageStave) {
        engine::Transform& stave = ImageStave->GetGameObject().GetTransform();
        success.Insert(0.5f, engine::tweens::Scale(stave, 0.99f, 0.3f));
        success.Insert(0.8f, engine::tweens::Scale(stave, 1.05f, 1.0f));
        success.Insert(0.8f, engine::tweens::ColorTo(*ImageStave, Util::ColorTransparentWhite, 1.0f));
    }
    if (ImageBG) success.Insert(0.8f, engine::tweens::ColorTo(*ImageBG, Util::ColorTransparentWhite, 1.0f));
    // Captures the particle Ref itself, so the callback does not reach through the component.
    success.InsertCallback(0.8f, [burst = ParticleSpread3] {
        if (burst) burst->Play();
    });
    // An empty callback that puts the end of the sequence at 2.8; the last tween ends at 1.8, so
    // HoldEnd waits one second more.
    success.InsertCallback(2.8f, [] {});
    auto done = success.WaitForCompletion();
    co_await done;
    if (self) HoldEnd = true;
}

}  // namespace Tonvale::UI
