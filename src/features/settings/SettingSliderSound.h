#pragma once

namespace engine {
class Slider;
}

namespace Tonvale::UI {

// A settings slider's sounds: the looping "sfx/sfx_slider_on" while pressed, "sfx/sfx_slider_rel" on release.
void BindSettingSliderSound(engine::Slider* slider);

}  // namespace Tonvale::UI
