#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Tonvale {

enum class ButtonEffectType : int32_t { SHINY = 0, SCALE = 1 };

// Adds a shine on click, or a press scale, to the button on its object.
class EffectButton : public engine::Component {
public:
    static constexpr float PressedScale = 1.1f;
    static constexpr float ScaleSeconds = 0.2f;

    ButtonEffectType effectType = ButtonEffectType::SHINY;
    engine::Ref<engine::Button> ButtonSelf;

    // Restarts the shine of the shiny effect on its object.
    void ClickButton();
    void PressButton();
    void UpButton();

protected:
    void Awake() override;

private:
    void ScaleTo(float scale);
};

}  // namespace Tonvale
