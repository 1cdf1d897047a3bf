/*
 * Adds a pointer relay to the slider's object: pressing starts a looping sound, and releasing
 * pauses that loop before playing a one-shot; a null slider is left alone.
 */
#include "features/settings/SettingSliderSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/PointerRelay.h"

namespace Tonvale::UI {

void BindSettingSliderSound(engine::Slider* slider) {
    if (!slider) return;
    auto& relay = slider->GetGameObject().AddComponent<PointerRelay>();
    relay.onDown = [] { VodiVoza::UI::SceneManager::PlaySfxLoop("sfx/sfx_slider_on"); };
    relay.onUp = [] {
        VodiVoza::UI::SceneManager::SetSfxLoopPause(true);
        VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_slider_rel");
    };
}

}  // namespace Tonvale::UI
