#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A pop of the button's image on every click.
class ButtonAnim : public engine::Component {
public:
    static constexpr float PopScale = 1.1f;
    static constexpr float PopSeconds = 0.1f;
    static constexpr float BackSeconds = 0.15f;

    engine::Ref<engine::Button> ButtonSelf;

    void OnClickButton();

protected:
    void Awake() override;
};
