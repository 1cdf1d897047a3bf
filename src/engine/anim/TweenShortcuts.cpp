#include "engine/anim/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/TweenCore.h"
#include "engine/anim/Typewriter.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);

Tween VectorTween(Transform& transform, VectorGetter get, VectorSetter set, Vector3 end, float duration) {
    Transform* t = &transform;  // the tween is bound to it, so it is never used once destroyed
    return tweens::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, end, duration)
        .SetTarget(transform);
}

Tween AxisTween(Transform& transform, VectorGetter get, VectorSetter set, float Vector3::*axis, float end,
                float duration) {
    Transform* t = &transform;
    return tweens::To<float>(
               [t, get, axis] { return (t->*get)().*axis; },
               [t, get, set, axis](float v) {
                   Vector3 value = (t->*get)();
                   value.*axis = v;
                   (t->*set)(value);
               },
               end, duration)
        .SetTarget(transform);
}

// Into (-180, 180]: the shorter way round.
float ShortestTurn(float degrees) {
    float turn = std::fmod(degrees, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

// Runs Euler angles from the current rotation to the given ones, and ends on them exactly.
class EulerTween final : public detail::TweenCore {
public:
    EulerTween(Transform& transform, bool world, Vector3 end, double duration, RotateMode mode)
        : transform(&transform), world(world), end(end), duration(duration), mode(mode) {}

    double LoopDuration() const override { return duration; }

    void Begin() override {
        start = world ? transform->Rotation().EulerAngles() : transform->LocalEulerAngles();
        turn = end - start;
        if (mode == RotateMode::Fast) turn = {ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z)};
    }

    void Show(double, float eased, int32_t) override {
        if (TargetLost()) return;
        Vector3 angles = eased == 1.0f ? end : start + turn * eased;
        if (world) {
            transform->SetRotation(Quaternion::Euler(angles));
        } else {
            transform->SetLocalEulerAngles(angles);
        }
    }

private:
    Transform* transform;
    bool world;
    Vector3 end;
    double duration;
    RotateMode mode;
    Vector3 start;
    Vector3 turn;
};

Tween RotateTween(Transform& transform, bool world, Vector3 end, float duration, RotateMode mode) {
    auto core = std::make_shared<EulerTween>(transform, world, end, detail::SafeSeconds(duration), mode);
    TweenManager::Add(core);
    return Tween(core).SetTarget(transform);
}

}  // namespace

namespace tweens {

Tween Move(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}
Tween MoveX(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::x, end, duration);
}
Tween MoveY(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::y, end, duration);
}
Tween MoveZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::z, end, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}
Tween LocalMoveX(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, end, duration);
}
Tween LocalMoveY(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, end, duration);
}
Tween LocalMoveZ(Transform& transform, float end, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z, end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return VectorTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}
Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(transform, true, endEuler, duration, mode);
}
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(transform, false, endEuler, duration, mode);
}

Tween Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration) {
    const int32_t count = CountVisibleCharacters(text);
    auto typed = std::make_shared<int32_t>(-1);
    auto show = [setter = std::move(setter), text = std::move(text), typed, count](float progress) {
        // The nudge keeps a count that float rounding leaves a hair under a whole number on that number.
        int32_t n = std::clamp(MathUtil::FloorToInt(progress + 1e-3f), 0, count);
        if (n == *typed) return;
        *typed = n;
        setter(TypewriterText(text, n));
    };
    return FromTo<float>(std::move(show), 0.0f, static_cast<float>(count), duration).SetEase(Ease::Linear);
}

}  // namespace tweens

}  // namespace engine
