#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {

// A smooth curve through its control points (Catmull-Rom), in the local space of its object, measured
// by length so that points can be found by distance along it.
class SplineCurve : public Component {
public:
    std::vector<Vector3> points;
    // Joins the last point back to the first.
    bool closed = false;

    // The length along the curve.
    float Length() const;
    // The local point at that share of the length (clamped to 0..1); the first point for a curve of one.
    Vector3 PointAtDistanceRatio(float ratio) const;

private:
    // Samples per span between two control points when measuring.
    static constexpr int32_t SamplesPerSpan = 16;

    Vector3 PointOnSpan(int32_t span, float t) const;
    int32_t SpanCount() const;
    // Cumulative lengths at every sample; rebuilt when the points change.
    void Measure() const;

    mutable std::vector<Vector3> measuredPoints;
    mutable bool measuredClosed = false;
    mutable std::vector<float> lengths;
};

// A place on a curve, given as a share of its length; it keeps its own object there.
class SplineCursor : public Component {
public:
    Ref<SplineCurve> curve;

    float DistanceRatio() const { return distanceRatio; }
    // Clamped to 0..1; moves the object at once.
    void SetDistanceRatio(float ratio);

protected:
    void LateUpdate() override { Place(); }

private:
    void Place();

    float distanceRatio = 0.0f;
};

}  // namespace engine
