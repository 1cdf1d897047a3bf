/*
 * Adds a slider move to a sequence as a float tween that reads and writes the slider's value.
 */
#include "features/lobby/tutorials/ControlDemonstrationTweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace Tonvale::UI {

void DemonstrationSliderTo(engine::Sequence& sequence, engine::Slider* slider, float at, float value, float seconds) {
    if (!slider) return;
    // Both lambdas keep this Ref and test it, since they run after this call returns; an empty one
    // reads as 0 and writes nothing.
    engine::Ref<engine::Slider> target(slider);
    engine::Tween move = engine::tweens::To<float>([target] { return target ? target->Value() : 0.0f; },
                                                   [target](float v) {
                                                       if (target) target->SetValue(v);
                                                   },
                                                   value, seconds);
    move.SetTarget(*slider);
    sequence.Insert(at, move);
}

}  // namespace Tonvale::UI
