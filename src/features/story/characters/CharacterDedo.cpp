/*
 * Drives the heart with one sequence at a time, kept in seqHeart, while dedoAnimationState records
 * which animation owns it. Setup starts the idle beat, and Animation switches to the shake or the
 * angry beat by the row's action word. The shake returns to idle by itself; the angry beat loops
 * until something else replaces or stops it. Each switch kills the old sequence before resetting
 * the heart and building the next, since two sequences would fight over the same scale and
 * rotation.
 */
#include "features/story/characters/CharacterDedo.h"

#include <memory>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"

namespace Tonvale::UI {

namespace {

// Starts a task without waiting for it, so the heart's own sequence can begin alongside the
// effects and the picture change.
void RunHeartStep(engine::Task<void> task) { VodiVoza::LoomTaskExtension::Run(std::move(task), VodiVoza::LoomTaskLevel::LEVEL_0); }

}  // namespace

void CharacterDedo::Setup(std::string characterKey, int32_t emotion, bool showDecoration) {
    ControlCharacterImage::Setup(std::move(characterKey), emotion, showDecoration);
    InitDedo();
}

// The common way back to idle, used by Setup and by an emotion change during a shake or angry
// beat.
void CharacterDedo::InitDedo() {
    dedoAnimationState = DedoAnimationState::IDLE;
    HideHeartEffects();
    IdleHeart();
}

void CharacterDedo::HideHeartEffects() {
    // The size check allows for a figure whose effect list is shorter than three or has empty
    // entries.
    for (const int32_t index : {ShakeEffect1, ShakeEffect2, AngryEffect})
        if (index < static_cast<int32_t>(ControlCharacterEffectList.size()) && ControlCharacterEffectList[index])
            ControlCharacterEffectList[index]->Hide();
}

// A sequence cut short can leave the heart tilted or shrunk, so this restores the rest pose from
// which each animation starts.
void CharacterDedo::ResetHeart() {
    if (!RectHeart) return;
    RectHeart->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    RectHeart->SetLocalScale(engine::Vector3::One());
}

// A beat every 1.1 s.
void CharacterDedo::IdleHeart() {
    seqHeart.Kill();
    ResetHeart();
    if (!RectHeart) return;
    engine::Sequence beat = engine::tweens::NewSequence();
    beat.Insert(DefaultHeartWait, engine::tweens::Scale(*RectHeart, DefaultHeartScale, DefaultHeartDuration));
    beat.Insert(DefaultHeartWait + DefaultHeartDuration, engine::tweens::Scale(*RectHeart, 1.0f, DefaultHeartDuration));
    beat.SetLoops(-1, engine::LoopType::Restart).SetTarget(*RectHeart);
    seqHeart = beat;
}

// Any action word other than the two heart ones does nothing here.
engine::Task<void> CharacterDedo::Animation(ControlScriptItem2 scriptItem) {
    const std::string action = scriptItem.CharacterAction1.value_or("");
    if (action == AnimationHeartShakeString) {
        auto shake = HeartShake();
        co_await shake;
    } else if (action == AnimationHeartAngryString) {
        auto angry = HeartAngry();
        co_await angry;
    }
}

engine::Task<void> CharacterDedo::HeartShake() {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(ShakeSound), 1.0f, 0.0f);
    dedoAnimationState = DedoAnimationState::HEART_SHAKE;
    seqHeart.Kill();
    HideAllEffect();
    RunHeartStep(DoCharacterEffect("go", ShakeEffect1));
    RunHeartStep(DoCharacterEffect("go", ShakeEffect2));
    // The base version is named on purpose. This class's changeImage would see the HEART_SHAKE
    // state and call InitDedo, returning to idle at once.
    RunHeartStep(ControlCharacterImage::changeImage(ShakeEmotionIndex));
    ResetHeart();
    if (!RectHeart) {
        dedoAnimationState = DedoAnimationState::IDLE;
        co_return;
    }
    // The component may be destroyed during the wait, so this reference is tested before any
    // member is used again.
    engine::Ref<CharacterDedo> self = this;
    engine::RectTransform& heart = *RectHeart;
    engine::Sequence shake = engine::tweens::NewSequence();
    shake.Insert(0.0f, engine::tweens::Scale(heart, ShakeHeartScaleValue, ShakeHeartScaleDuration));
    // Nine swings to the right and nine to the left, a tenth of a second each, then one more right.
    for (int i = 0; i < 9; ++i) {
        // The last pass, i = 8, starts at 1.6 s and its second swing ends at 1.8 s, exactly where
        // the closing swing begins. From 1.9 s the heart returns to rest in 0.15 s, which gives
        // 2.05 s in all.
        const float at = 0.2f * static_cast<float>(i);
        shake.Insert(at, engine::tweens::LocalRotate(heart, {0.0f, 0.0f, ShakeHeartRotation}, ShakeHertRotateDuration));
        shake.Insert(at + 0.1f, engine::tweens::LocalRotate(heart, {0.0f, 0.0f, -ShakeHeartRotation}, ShakeHertRotateDuration));
    }
    shake.Insert(1.8f, engine::tweens::LocalRotate(heart, {0.0f, 0.0f, ShakeHeartRotation}, ShakeHertRotateDuration));
    shake.Insert(1.9f, engine::tweens::LocalRotate(heart, {0.0f, 0.0f, 0.0f}, DefaultHeartDuration));
    shake.Insert(1.9f, engine::tweens::Scale(heart, 1.0f, DefaultHeartDuration));
    // Shared between the callback and this coroutine, either of which may be the last to use it.
    // It stays false when the sequence is killed, which tells a finished shake from an interrupted
    // one.
    auto completed = std::make_shared<bool>(false);
    shake.OnComplete([completed] { *completed = true; }).SetTarget(heart);
    seqHeart = shake;
    auto played = shake.AsTween().WaitForCompletion();
    co_await played;
    // An emotion change or a stop ended the shake already and chose what the heart does next.
    if (!self || !*completed) co_return;
    self->dedoAnimationState = DedoAnimationState::IDLE;
    self->IdleHeart();
}

engine::Task<void> CharacterDedo::HeartAngry() {
    dedoAnimationState = DedoAnimationState::HEART_ANGRY;
    seqHeart.Kill();
    HideAllEffect();
    // Calls the base version for the same reason as the shake: the override would end the angry
    // state just set.
    RunHeartStep(ControlCharacterImage::changeImage(AngryEmotionIndex));
    RunHeartStep(DoCharacterEffect("go", AngryEffect));
    ResetHeart();
    if (!RectHeart) co_return;
    // A beat every 0.4 s.
    engine::Sequence beat = engine::tweens::NewSequence();
    beat.Insert(0.0f, engine::tweens::Scale(*RectHeart, AngryHeartScaleValue, AngryHeartDuration));
    beat.Insert(AngryHeartDuration, engine::tweens::Scale(*RectHeart, 1.0f, AngryHeartDuration));
    beat.SetLoops(-1, engine::LoopType::Restart).SetTarget(*RectHeart);
    seqHeart = beat;
    co_return;
}

engine::Task<void> CharacterDedo::changeImage(int32_t index) {
    // The picture changes in every state, but the heart is reset only out of a shake or angry
    // beat. An idle beat runs on without a jump in its rhythm.
    RunHeartStep(ControlCharacterImage::changeImage(index));
    if (dedoAnimationState != DedoAnimationState::IDLE) InitDedo();
    co_return;
}

// Unlike InitDedo this starts no new beat, so the heart stays still. As the state is now IDLE, a
// later changeImage does not start one either; a new Setup does.
void CharacterDedo::CharacterStopMotion() {
    dedoAnimationState = DedoAnimationState::IDLE;
    if (DefaultParticle) DefaultParticle->Stop();
    seqHeart.Kill();
    seqHeart = engine::Sequence();
    HideHeartEffects();
    ResetHeart();
}

void CharacterDedo::OnDestroy() {
    // The idle and angry beats loop without end, so they must be killed before the figure goes
    // away.
    seqHeart.Kill();
    ControlCharacterImage::OnDestroy();
}

}  // namespace Tonvale::UI
