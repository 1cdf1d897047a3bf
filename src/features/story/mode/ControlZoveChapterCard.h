#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/story/UserZoveChapter.h"

namespace engine {
class Animation;
class Image;
class ParticleSystem;
class RectTransform;
class UiEffect;
}  // namespace engine

namespace Tonvale::UI {

// The lock over a chapter card; its one task ends at once.
class ControlZoveChapterLock : public engine::Component {
public:
    engine::Task<void> UnlockChapterLock() { co_return; }
};

// The chapter's card: the character art greyed by the share of parts not yet complete, the lock while the
// chapter is closed, and the float of the art once it is open. The unlock clip calls ChainEffect,
// SplashEffect and UnlockChapterLock at points of its own.
class ControlZoveChapterCard : public engine::Component, public engine::AnimationEventReceiver {
public:
    enum class AnimState : int32_t { LOCK = 0, UNLOCK = 1, COMPLETE = 2 };
    static constexpr std::array<std::string_view, 2> clipName = {"CTR_NOAHCHAPTERCARD_LOCK", "CTR_NOAHCHAPTERCARD_UNLOCK"};
    // How far the art floats up, and the seconds of each way.
    static constexpr float FloatRise = 5.0f;
    static constexpr float FloatSeconds = 2.5f;

    // Shows the card for the chapter's state; the parts counted are those of the first chapter's pack.
    engine::Task<void> SetupAsync(Models::UserZoveChapter userZoveChapter);
    // The unlock clip, to its end.
    engine::Task<void> UnlockChapter();
    // Plays the state's clip; without `isAnim` it shows the clip's last pose at once.
    void SetAnimation(AnimState state, bool isAnim);

    // Clip hooks.
    void ChainEffect();
    void SplashEffect();
    void UnlockChapterLock();

    // The art floats; the tweens stop when the card is disabled.
    void StartFloat();
    bool IsFloating() const { return floating; }

    engine::Ref<engine::Image> ImageBorder, ImageCharacter, ImageSplash;
    engine::Ref<engine::RectTransform> RectCharacter;
    // Over the character: greyscale, effect factor and colour factor; over the card frame: greyscale.
    engine::Ref<engine::UiEffect> CharacterMaskEffect, FrameEffect;
    engine::Ref<UI::ControlZoveChapterLock> ControlZoveChapterLock;
    engine::Ref<engine::Animation> AnimationCard;
    engine::Ref<engine::ParticleSystem> ParticleChain, ParticleLight;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool floating = false;
    float floatBaseY = 0.0f;
    bool floatBaseKnown = false;
};

}  // namespace Tonvale::UI
