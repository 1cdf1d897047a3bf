#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
class UiTransitionEffect;
}  // namespace engine

namespace Tonvale::UI {

// A picture that fades in or out together with its transition effect, over the effect's duration.
class ControlTransitionEffect : public engine::Component {
public:
    virtual engine::Task<void> Show();
    virtual engine::Task<void> Hide();
    // Only while shown: holds the fade and the transition where they are.
    void PauseAction();
    void PlayAgain();
    void SetEffectFactor(float value);

    engine::Ref<engine::Image> ImageSelf;
    engine::Ref<engine::UiTransitionEffect> TransitionEffect;
    engine::Tween currentTween;
    bool isShow = false;

protected:
    // The transition's configured duration.
    float Duration() const;
};

}  // namespace Tonvale::UI
