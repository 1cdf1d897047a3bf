/*
 * Builds ready-made tweens that move, scale, rotate or shake a Transform, and one that types out
 * text. Position and scale tweens come from VectorTween and AxisTween, which hand tweens::To a
 * getter and a setter made from Transform member pointers. Rotation and shaking need state of
 * their own, so they use TweenCore subclasses: Begin captures the start, and Show works out each
 * value from it and the eased progress. Tweens on a Transform are tied to it through SetTarget,
 * because they hold it by raw pointer.
 */
#include "engine/anim/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/anim/Typewriter.h"
#include "engine/base/MathUtil.h"
#include "engine/core/Random.h"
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
                   // Reads the whole vector afresh and replaces one component, so tweens on
                   // different axes can run together: a MoveX leaves the y that a MoveY has just
                   // written.
                   Vector3 value = (t->*get)();
                   value.*axis = v;
                   (t->*set)(value);
               },
               end, duration)
        .SetTarget(transform);
}

// Into (-180, 180]: the shorter way round.
float ShortestTurn(float degrees) {
    // fmod keeps the sign of its input and stays within 360 either way, so one correction is
    // enough: 270 becomes -90, -350 becomes 10 and 450 becomes 90. Exactly -180 becomes 180, so a
    // half turn has one form.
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
        // Each axis is shortened on its own. From 350 to 10 the plain difference is -340, which
        // Fast turns into 20; FastBeyond360 keeps -340 and spins back nearly a full circle.
        if (mode == RotateMode::Fast) turn = {ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z)};
    }

    void Show(double, float eased, int32_t) override {
        if (TargetLost()) return;
        // In Fast mode start + turn may be whole turns away from the given end, such as 350 + 20 =
        // 370 for an end of 10, so the last value is taken from end itself.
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

// A shake: a path of points round the start position, walked at an even pace, ending on the start.
class ShakeTween final : public detail::TweenCore {
public:
    ShakeTween(Transform& transform, double duration, float strength, int32_t vibrato, float randomness, bool snapping,
               bool fadeOut)
        : transform(&transform), duration(duration), strength(strength), vibrato(vibrato),
          randomness(std::clamp(randomness, 0.0f, 180.0f)), snapping(snapping), fadeOut(fadeOut) {}

    double LoopDuration() const override { return duration; }

    void Begin() override {
        origin = transform->LocalPosition();
        // At least two moves, one out and one back. With vibrato 10 over 1 second there are 10
        // moves and 11 points: the origin, 9 random ones and the origin again.
        const int32_t moves = std::max(2, static_cast<int32_t>(std::lround(vibrato * duration)));
        points.assign(1, Vector3{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int32_t i = 1; i < moves; ++i) {
            // With 10 fading moves the first point lies at 0.9 of strength and the ninth at 0.1.
            const float reach = fadeOut ? strength * static_cast<float>(moves - i) / moves : strength;
            const float radians = angle * kDegreesToRadians;
            points.push_back(Vector3{std::cos(radians) * reach, std::sin(radians) * reach, 0.0f});
            // Half a turn plus a random part sends each point roughly opposite the last. A
            // randomness of 90 gives steps of 135 to 225 degrees.
            angle += 180.0f + Random::Range(-randomness * 0.5f, randomness * 0.5f);
        }
        points.push_back(Vector3{});
    }

    void Show(double, float eased, int32_t) override {
        if (TargetLost() || points.size() < 2) return;
        // Clamped because there are no points past the ends. With 11 points, eased 0.25 gives 2.5,
        // halfway between points 2 and 3.
        const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        // At eased 1 along equals the last index, so the segment is held one back and t becomes 1,
        // which avoids reading past the end.
        const size_t index = std::min(points.size() - 2, static_cast<size_t>(along));
        const float t = along - static_cast<float>(index);
        Vector3 offset = points[index] + (points[index + 1] - points[index]) * t;
        // Rounds the offset and not the position, so a start such as 10.5 keeps its fraction.
        if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        transform->SetLocalPosition(origin + offset);
    }

private:
    Transform* transform;
    double duration;
    float strength;
    int32_t vibrato;
    float randomness;
    bool snapping;
    bool fadeOut;
    Vector3 origin;
    std::vector<Vector3> points;
};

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

Tween ShakePosition(Transform& transform, float duration, float strength, int32_t vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    auto core = std::make_shared<ShakeTween>(transform, detail::SafeSeconds(duration), strength, vibrato, randomness, snapping,
                                             fadeOut);
    TweenManager::Add(core);
    return Tween(core).SetTarget(transform).SetEase(Ease::Linear);
}

Tween Typewriter(std::function<void(const std::string&)> setter, std::string text, float duration) {
    const int32_t count = CountVisibleCharacters(text);
    // Shared, so copies of the callback agree on the last count shown. It starts at -1, which no
    // count equals, so the first call reaches the setter even with nothing typed yet.
    auto typed = std::make_shared<int32_t>(-1);
    auto show = [setter = std::move(setter), text = std::move(text), typed, count](float progress) {
        // The nudge keeps a count that float rounding leaves a hair under a whole number on that number.
        int32_t n = std::clamp(MathUtil::FloorToInt(progress + 1e-3f), 0, count);
        if (n == *typed) return;
        *typed = n;
        setter(TypewriterText(text, n));
    };
    // The animated value is the character count itself. No target is set here, so whatever the
    // setter refers to must live as long as the tween.
    return FromTo<float>(std::move(show), 0.0f, static_cast<float>(count), duration).SetEase(Ease::Linear);
}

}  // namespace tweens

}  // namespace engine
