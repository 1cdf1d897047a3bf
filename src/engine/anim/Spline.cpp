/*
 * Runs a smooth curve through a list of points and finds positions on it by fraction of length, so
 * equal ratio steps cover roughly equal distances however unevenly the points are spaced. Measure
 * samples the spans into a table of running lengths, which PointAtDistanceRatio searches to turn a
 * distance back into a span and a parameter. The cursor then places its own object there.
 */
#include "engine/anim/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float SplineDistance(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the path between.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) * 0.5f;
}

}  // namespace

int32_t SplineCurve::SpanCount() const {
    const auto count = static_cast<int32_t>(points.size());
    if (count < 2) return 0;
    return closed ? count : count - 1;
}

Vector3 SplineCurve::PointOnSpan(int32_t span, float t) const {
    const auto count = static_cast<int32_t>(points.size());
    auto at = [&](int32_t i) {
        // The second modulo keeps negatives in range: with 4 points, -1 becomes 3.
        if (closed) return points[((i % count) + count) % count];
        return points[std::clamp(i, 0, count - 1)];
    };
    return CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
}

void SplineCurve::Measure() const {
    // Comparing against copies catches direct edits to the points.
    if (!lengths.empty() && measuredPoints == points && measuredClosed == closed) return;
    measuredPoints = points;
    measuredClosed = closed;
    lengths.assign(1, 0.0f);
    Vector3 previous = points.empty() ? Vector3{} : points.front();
    for (int32_t span = 0; span < SpanCount(); ++span) {
        for (int32_t i = 1; i <= SamplesPerSpan; ++i) {
            const Vector3 point = PointOnSpan(span, static_cast<float>(i) / SamplesPerSpan);
            lengths.push_back(lengths.back() + SplineDistance(previous, point));
            previous = point;
        }
    }
}

float SplineCurve::Length() const {
    Measure();
    return lengths.back();
}

Vector3 SplineCurve::PointAtDistanceRatio(float ratio) const {
    if (points.empty()) return {};
    Measure();
    if (SpanCount() == 0 || lengths.back() <= 0.0f) return points.front();
    const float target = std::clamp(ratio, 0.0f, 1.0f) * lengths.back();
    // Skipping the leading zero keeps sample at least 1, so sample - 1 is a valid index.
    const auto found = std::lower_bound(lengths.begin() + 1, lengths.end(), target);
    const auto sample = static_cast<int32_t>(std::min<std::ptrdiff_t>(found - lengths.begin(), lengths.size() - 1));
    const float from = lengths[sample - 1], to = lengths[sample];
    const float within = to > from ? (target - from) / (to - from) : 0.0f;
    // With 10 samples per span, sample 14 and within 0.5 give span 1, step 0.35.
    const float step = (static_cast<float>((sample - 1) % SamplesPerSpan) + within) / SamplesPerSpan;
    return PointOnSpan((sample - 1) / SamplesPerSpan, step);
}

void SplineCursor::SetDistanceRatio(float ratio) {
    distanceRatio = std::clamp(ratio, 0.0f, 1.0f);
    Place();
}

void SplineCursor::Place() {
    if (!curve) return;
    const Vector3 local = curve->PointAtDistanceRatio(distanceRatio);
    GetTransform().SetPosition(curve->GetTransform().TransformPoint(local));
}

}  // namespace engine
