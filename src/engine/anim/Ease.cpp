/*
 * Maps linear progress to eased progress, by formula or by keys. EaseValue settles both ends
 * first, then builds the out and in-out shapes by mirroring the matching In curve, so one formula
 * serves a whole family. In-out back has its own function because its overshoot is scaled.
 * EaseCurve sorts its keys once at construction, and Evaluate relies on that order for its binary
 * search.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// The curves are computed in double: the in-out forms subtract nearly equal terms near the middle.
double In(Ease ease, double t) {
    constexpr double c1 = kBackOvershoot;
    constexpr double c3 = c1 + 1.0;
    switch (ease) {
        case Ease::InSine: return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        // c3 - c1 is 1, so the curve still ends at 1; it is below 0 until t passes c1 / c3, about
        // 0.63.
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        default: return t;
    }
}

// The "in" form each out and in-out ease mirrors.
Ease InFormOf(Ease ease) {
    switch (ease) {
        case Ease::OutSine: case Ease::InOutSine: return Ease::InSine;
        case Ease::OutQuad: case Ease::InOutQuad: return Ease::InQuad;
        case Ease::OutCubic: case Ease::InOutCubic: return Ease::InCubic;
        case Ease::OutQuart: case Ease::InOutQuart: return Ease::InQuart;
        case Ease::OutQuint: case Ease::InOutQuint: return Ease::InQuint;
        case Ease::OutBack: return Ease::InBack;
        default: return ease;
    }
}

bool IsOut(Ease ease) {
    switch (ease) {
        case Ease::OutSine: case Ease::OutQuad: case Ease::OutCubic: case Ease::OutQuart: case Ease::OutQuint:
        case Ease::OutBack: return true;
        default: return false;
    }
}

bool IsInOut(Ease ease) {
    switch (ease) {
        case Ease::InOutSine: case Ease::InOutQuad: case Ease::InOutCubic: case Ease::InOutQuart:
        case Ease::InOutQuint: case Ease::InOutBack: return true;
        default: return false;
    }
}

// The back in-out ease scales its overshoot so each half overshoots as much as the single forms do.
double InOutBack(double t) {
    constexpr double c2 = kBackOvershoot * 1.525;
    if (t < 0.5) return (2.0 * t) * (2.0 * t) * ((c2 + 1.0) * 2.0 * t - c2) / 2.0;
    // Here u runs from -1 to 0; at t = 0.5 both halves give 0.5, so they join without a jump.
    double u = 2.0 * t - 2.0;
    return (u * u * ((c2 + 1.0) * u + c2) + 2.0) / 2.0;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN too
    if (t >= 1.0f) return 1.0f;
    double x = t;
    double y;
    if (ease == Ease::InOutBack) {
        y = InOutBack(x);
    } else if (IsOut(ease)) {
        y = 1.0 - In(InFormOf(ease), 1.0 - x);
    } else if (IsInOut(ease)) {
        Ease in = InFormOf(ease);
        // Each half runs the in curve at double speed and half height: InOutQuad gives 0.125 at
        // 0.25 and 1 - 0.125 = 0.875 at 0.75.
        y = x < 0.5 ? In(in, 2.0 * x) / 2.0 : 1.0 - In(in, 2.0 - 2.0 * x) / 2.0;
    } else {
        y = In(ease, x);
    }
    return static_cast<float>(y);
}

EaseCurve::EaseCurve(std::vector<Key> sortedOrNot) : keys(std::move(sortedOrNot)) {
    // Stable, so keys sharing a time keep their given order, which decides the two sides of a
    // jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The first key later than t; the end checks above guarantee one on each side. With keys (0.5,
    // 0) and (0.5, 1) inside the curve, t = 0.5 starts from the second, giving a step to 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float f = (t - a.time) / span;
    return a.value * (1.0f - f) + b.value * f;
}

}  // namespace engine
