/*
 * Pointer enter and exit only set isOver; Update moves phase towards 1 or 0 and passes it to the
 * animator.
 */
#include "ui/kit/effects/ControlGameStartButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlGameStartButton::Awake() {
    engine::Button::Awake();
    animatorButton = GetGameObject().GetComponent<engine::Animator>();
}

void ControlGameStartButton::OnPointerEnter(engine::PointerEventData& data) {
    engine::Button::OnPointerEnter(data);
    isOver = true;
}

void ControlGameStartButton::OnPointerExit(engine::PointerEventData& data) {
    engine::Button::OnPointerExit(data);
    isOver = false;
}

void ControlGameStartButton::Update() {
    // Covers a tenth of the remaining gap each frame: from 0 it goes to 0.1, 0.19, 0.271.
    phase += ((isOver ? 1.0f : 0.0f) - phase) * ANIMATION_SPEED;
    if (animatorButton) animatorButton->SetFloat(PhaseParameter, phase);
}

}  // namespace Tonvale::UI
