#pragma once

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace Tonvale::UI {

// A tap prompt under a veil: a tap bursts its ring and the story goes on a second later. The button
// works from creation; every tap repeats the sound and the burst.
class ControlUserActionTouch : public ControlStoryAsset {
public:
    static constexpr float VeilDuration = 1.0f;
    static constexpr float VeilAlpha = 0.5f;

    engine::Ref<engine::RectTransform> RectTouch;
    engine::Ref<engine::RectTransform> RectFill;
    engine::Ref<engine::Image> ImageRound;
    engine::Ref<engine::Image> ImageFill1;
    engine::Ref<engine::Image> ImageFill2;
    engine::Ref<engine::Image> ImageBG;
    engine::Ref<engine::Button> ButtonTouch;
    engine::Ref<engine::ParticleSystem> ParticleEffect;
    engine::Ref<engine::Text> TextDescription;
    engine::Ref<engine::AudioSource> AduioSource;
    bool PressEnd = false;

    engine::Task<void> Show(ControlScriptItem2 row) override;
    void FinishUI();

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
