/*
 * Each frame a value climbs or falls between MinValue and the upper bound and is written to the
 * effect's colour factor. OnEnable starts it again from 0, climbing. SetEnable switches the effect
 * and this component together.
 */
#include "ui/kit/deco/Shine.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tonvale::UI {

void Shine::Awake() {
    if (!UiEffect) UiEffect = GetGameObject().GetComponent<engine::UiEffect>();
    if (!UiEffect) return;
    UiEffect->effectMode = engine::UiEffect::EffectMode::None;
    UiEffect->colorMode = engine::UiEffect::ColorMode::Add;
    UiEffect->blurMode = engine::UiEffect::BlurMode::None;
}

void Shine::OnEnable() {
    direction = 1.0f;
    value = 0.0f;
}

void Shine::OnDisable() {
    if (UiEffect) UiEffect->SetEnabled(false);
    if (IsActiveSelfDisable) GetGameObject().SetActive(false);
}

void Shine::Update() {
    const float acceleration = Acceleration == 0.0f ? 1.0f : Acceleration;
    const float maxValue = MaxValue <= 0.0f ? 1.0f : MaxValue;
    value += engine::Time::DeltaTime() * acceleration * direction;
    // Clamps before turning, so the next step starts on the bound: with a maximum of 1, 0.98 plus
    // a step of 0.05 becomes 1, then 0.95.
    if (value > maxValue) {
        value = maxValue;
        direction = -direction;
    } else if (value < MinValue) {
        value = MinValue;
        direction = -direction;
    }
    if (UiEffect) UiEffect->colorFactor = value;
}

void Shine::SetEnable(bool onOff) {
    if (IsActiveSelfDisable) GetGameObject().SetActive(onOff);
    if (UiEffect) UiEffect->SetEnabled(onOff);
    SetEnabled(onOff);
}

}  // namespace Tonvale::UI
