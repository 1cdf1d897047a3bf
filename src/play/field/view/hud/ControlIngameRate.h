#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Tonvale::UI {

// Eases `value` (a field of `owner`) to `target` over `duration`; the tween dies with the owner.
engine::Tween EaseHudValue(engine::Component& owner, float& value, float target, float duration);

// The running rate of the HUD: a target value and a shown value that eases towards it.
class ControlIngameRate : public engine::Component {
public:
    // Sets the target; with animation the shown value eases there over RateAnimatingDuration (a running
    // ease is left to run), without it the shown value jumps.
    void ChangeRateValue(float destinationRate, bool useAnimation);
    float GetRate() const { return currentRate; }
    // Writes the shown value with two decimals.
    void SetRateUIText();

    engine::Ref<engine::Text> TextRate;
    float animatingRate = 0.0f;
    float currentRate = 0.0f;
    float RateAnimatingDuration = 0.5f;

private:
    engine::Tween rateTween;
};

}  // namespace Tonvale::UI
