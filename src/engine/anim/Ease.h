#pragma once

#include <functional>
#include <vector>

namespace engine {

// The shape of a tween's progress over one loop.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InBack, OutBack, InOutBack,
};

// The overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased value of `t` (0..1). Every ease gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so
// tweens land on their end values; back eases leave 0..1 in between.
float EaseValue(Ease ease, float t);

// A custom ease: maps progress 0..1 to an eased value, used as it comes (no clamping).
using EaseFunction = std::function<float(float)>;

// A custom ease drawn as keys, straight lines between them, flat before the first and after the last.
class EaseCurve {
public:
    struct Key {
        float time;
        float value;
    };

    EaseCurve() = default;
    // Keys out of time order are sorted; an empty curve evaluates to t itself (linear).
    explicit EaseCurve(std::vector<Key> keys);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
