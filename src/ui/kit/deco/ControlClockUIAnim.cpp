/*
 * Turns three clock parts by angles derived from one speed, each added to the rotation the part
 * already has; an unset part is skipped.
 */
#include "ui/kit/deco/ControlClockUIAnim.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace {

void TurnClockPart(engine::RectTransform* part, float degrees) {
    if (!part) return;
    part->SetLocalRotation(part->LocalRotation() * engine::Quaternion::Euler({0.0f, 0.0f, degrees}));
}

}  // namespace

void ControlClockUIAnim::FixedUpdate() {
    // At -10 degrees a second and a step of 0.02 s this is -0.2: the circle turns by 0.2, the long
    // hand by -0.2, the short one by 0.08.
    const float step = ROTATION_SPEED_DEGREE * engine::Time::DeltaTime();
    TurnClockPart(BigCircle.Get(), -step);
    TurnClockPart(Long.Get(), step);
    TurnClockPart(Short.Get(), -0.4f * step);
}
