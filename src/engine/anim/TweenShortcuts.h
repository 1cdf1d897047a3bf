#pragma once

#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/render/Vector.h"

// Ready-made tweens on engine objects. Each is bound to the object it moves: it dies with it, and
// TweenManager::Kill(object) stops it.

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // each angle takes the shorter way round, never more than half a turn
    FastBeyond360,  // the angles run from the current ones to the given ones as numbers, whole turns kept
};

namespace tweens {

// World position.
Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
// Local position.
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);
// Local scale.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
// Euler angles in degrees, of the world rotation or of the local one; the end lands exactly as given.
Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Shakes the local position round where it was at the start and ends there: `vibrato` moves a second
// of up to `strength` units each, every one turned from the reverse of the last by up to `randomness`
// degrees (0..180), on whole units when `snapping`, growing weaker to the end when `fadeOut`. The ease
// is Linear.
Tween ShakePosition(Transform& transform, float duration, float strength, int32_t vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);

// Types `text` out through `setter` over `duration` seconds at an even pace (linear unless eased
// otherwise), rich-text tags never cut; the setter is called only when the typed count changes.
Tween Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration);

}  // namespace tweens

}  // namespace engine
