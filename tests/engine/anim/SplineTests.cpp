#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Spline.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

TEST(Spline, ACurveIsWalkedByShareOfItsLength) {
    TestHost host;
    auto curveObject = GameObject::Create("Curve");
    curveObject->GetTransform().SetLocalPosition({10, 0, 0});
    auto& curve = curveObject->AddComponent<SplineCurve>();

    // A straight line: the share of the length is the share of the way.
    curve.points = {{0, 0, 0}, {100, 0, 0}};
    EXPECT_NEAR(curve.Length(), 100.0f, 1e-3f);
    EXPECT_NEAR(curve.PointAtDistanceRatio(0.25f).x, 25.0f, 0.5f);
    EXPECT_EQ(curve.PointAtDistanceRatio(-1.0f), (Vector3{0, 0, 0}));
    EXPECT_NEAR(curve.PointAtDistanceRatio(2.0f).x, 100.0f, 1e-3f);

    // Through every control point, and evenly by length on unequal spans.
    curve.points = {{0, 0, 0}, {30, 0, 0}, {30, 90, 0}};
    const float length = curve.Length();
    EXPECT_GT(length, 119.0f);
    const Vector3 corner = curve.PointAtDistanceRatio(0.25f);
    EXPECT_NEAR(corner.x, 30.0f, 3.0f);
    EXPECT_NEAR(curve.PointAtDistanceRatio(1.0f).y, 90.0f, 1e-3f);
    for (int i = 1; i <= 10; ++i) {
        const Vector3 a = curve.PointAtDistanceRatio((i - 1) / 10.0f), b = curve.PointAtDistanceRatio(i / 10.0f);
        const float step = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        EXPECT_NEAR(step, length / 10.0f, length / 50.0f) << i;
    }

    // One point, or none: nowhere to go.
    curve.points = {{4, 5, 6}};
    EXPECT_EQ(curve.PointAtDistanceRatio(0.5f), (Vector3{4, 5, 6}));
    curve.points.clear();
    EXPECT_EQ(curve.PointAtDistanceRatio(0.5f), Vector3{});

    // A cursor keeps its object on the curve, in the curve's space.
    curve.points = {{0, 0, 0}, {0, 50, 0}};
    auto& cursor = GameObject::Create("Cursor")->AddComponent<SplineCursor>();
    cursor.curve = &curve;
    cursor.SetDistanceRatio(0.5f);
    EXPECT_NEAR(cursor.GetTransform().Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(cursor.GetTransform().Position().y, 25.0f, 0.5f);
    cursor.SetDistanceRatio(3.0f);
    EXPECT_EQ(cursor.DistanceRatio(), 1.0f);
}

}  // namespace
