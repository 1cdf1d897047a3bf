/*
 * Keeps the target rate apart from the shown one, which a tween moves. The text changes only when
 * SetRateUIText is called, so an ease is seen only if that call is repeated while it runs.
 */
#include "play/field/view/hud/ControlIngameRate.h"

#include "engine/base/Format.h"
#include "engine/ui/Text.h"

namespace Tonvale::UI {

engine::Tween EaseHudValue(engine::Component& owner, float& value, float target, float duration) {
    // The tween reads and writes the field through this pointer, so the field must outlive it.
    float* shown = &value;
    return engine::tweens::To<float>([shown] { return *shown; }, [shown](float next) { *shown = next; }, target, duration)
        .SetTarget(owner);
}

void ControlIngameRate::ChangeRateValue(float destinationRate, bool useAnimation) {
    currentRate = destinationRate;
    if (!useAnimation) {
        animatingRate = currentRate;
        return;
    }
    rateTween = EaseHudValue(*this, animatingRate, currentRate, RateAnimatingDuration);
}

void ControlIngameRate::SetRateUIText() {
    if (TextRate) TextRate->SetText(engine::Format("{0:F2}", animatingRate));
}

}  // namespace Tonvale::UI
