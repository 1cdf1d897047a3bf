/*
 * Declares the figure with the beating heart, together with the timings, effect slots and action
 * words that its animations share.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "features/story/characters/ControlCharacterImage.h"

namespace engine {
class ParticleSystem;
}

namespace Tonvale::UI {

// Any state other than IDLE tells changeImage that it must put the heart back to idle.
enum class DedoAnimationState { IDLE = 0, HEART_SHAKE = 1, HEART_ANGRY = 2 };

// A figure with a heart that beats: "heart_shake" squeezes it for 2.05 s, "heart_angry" beats it fast
// until an emotion change, a new Setup or a stop.
class CharacterDedo : public ControlCharacterImage {
public:
    // These three are positions in ControlCharacterEffectList, so that list must be filled in this
    // order.
    static constexpr int32_t ShakeEffect1 = 0;
    static constexpr int32_t ShakeEffect2 = 1;
    static constexpr int32_t AngryEffect = 2;
    // The emotion pictures shown during the shake and the angry beat.
    static constexpr int32_t ShakeEmotionIndex = 4;
    static constexpr int32_t AngryEmotionIndex = 6;
    // One idle beat is the wait plus shrinking and growing back: 0.8 + 0.15 + 0.15 = 1.1 s.
    static constexpr float DefaultHeartWait = 0.8f;
    static constexpr float DefaultHeartDuration = 0.15f;
    static constexpr float DefaultHeartScale = 0.9f;
    static constexpr float ShakeHeartScaleValue = 0.6f;
    static constexpr float ShakeHeartScaleDuration = 1.0f;
    static constexpr float ShakeHeartRotation = 5.0f;
    // The shake's swing times are written as 0.2 and 0.1 s steps in HeartShake, so a change here
    // must be matched there.
    static constexpr float ShakeHertRotateDuration = 0.1f;
    static constexpr float AngryHeartScaleValue = 0.9f;
    // Half a beat: 0.2 s to shrink and 0.2 s to grow back.
    static constexpr float AngryHeartDuration = 0.2f;
    static constexpr std::string_view AnimationHeartShakeString = "heart_shake";
    static constexpr std::string_view AnimationHeartAngryString = "heart_angry";
    static constexpr std::string_view ShakeSound = "sfx/sfx_luvysqueeze";

    void Setup(std::string characterKey, int32_t emotion, bool showDecoration) override;
    engine::Task<void> Animation(ControlScriptItem2 scriptItem) override;
    void CharacterStopMotion() override;
    // Any emotion change returns a shaking or angry heart to idle.
    engine::Task<void> changeImage(int32_t index) override;

    // May be unset; the heart sequences are then skipped while pictures and effects still change.
    engine::Ref<engine::RectTransform> RectHeart;
    engine::Ref<engine::ParticleSystem> DefaultParticle;
    // Holds the one running heart sequence; kill it before assigning another, or the old one keeps
    // moving the heart.
    engine::Sequence seqHeart;
    DedoAnimationState dedoAnimationState = DedoAnimationState::IDLE;

protected:
    void OnDestroy() override;

private:
    void InitDedo();
    void IdleHeart();
    // Covers just the three heart effects, whereas the shake and angry beat hide all effects
    // before they start.
    void HideHeartEffects();
    void ResetHeart();
    engine::Task<void> HeartShake();
    engine::Task<void> HeartAngry();
};

}  // namespace Tonvale::UI
