#pragma once

#include "engine/anim/Sequence.h"

namespace engine {
class Slider;
}

namespace Tonvale::UI {

// Moves `slider` to `value` over `seconds`, starting `at` seconds into `sequence`; nothing without a slider.
void DemonstrationSliderTo(engine::Sequence& sequence, engine::Slider* slider, float at, float value, float seconds);

}  // namespace Tonvale::UI
