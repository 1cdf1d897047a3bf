/*
 * Starts a position shake from the fields' values at the time of the call.
 */
#include "ui/kit/deco/Shake.h"

#include "engine/anim/TweenShortcuts.h"

void Shake::ShakeObject() {
    engine::tweens::ShakePosition(GetTransform(), Duration, Strength, Vibrato, Randomness, false, true);
}
