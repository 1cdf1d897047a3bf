#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Animator;
}

namespace Tonvale::UI {

// The start button whose hover look eases in and out through its animator's "phase".
class ControlGameStartButton : public engine::Button {
public:
    static constexpr float ANIMATION_SPEED = 0.1f;
    static constexpr const char* PhaseParameter = "phase";

    engine::Ref<engine::Animator> animatorButton;
    float phase = 0.0f;
    bool isOver = false;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tonvale::UI
