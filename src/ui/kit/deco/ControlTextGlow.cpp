/*
 * Drives the outline's alpha from a sine of the running time and keeps its colour; without an
 * outline it does nothing.
 */
#include "ui/kit/deco/ControlTextGlow.h"

#include <cmath>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ControlTextGlow::Awake() { outline = GetGameObject().GetComponent<engine::UiOutline>(); }

void ControlTextGlow::Update() {
    if (!outline) return;
    const float t = engine::Time::TimeSinceStart();
    // Maps the sine's -1..1 to 0..0.7; a sine of 0 gives 0.35.
    outline->effectColor = outline->effectColor.WithAlpha((std::sin(t * SPEED) + 1.0f) * 0.5f * MAX_ALPHA);
}
