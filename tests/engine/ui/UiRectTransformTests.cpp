/*
 * Checks how a UI rect's anchors, pivot, anchored position and size delta turn into a size, a
 * local position, offsets, world corners and screen points. The fixture supplies a 400 x 300 root
 * with one child, and the expected numbers follow by hand from the parent's edges. Later tests
 * resize the parent, swap parents, copy a placement and send the same pixels through an overlay
 * and a camera canvas. The last test compares the geometry that rects keep with a fresh walk from
 * the root, so there the order of reading, changing and reading again matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// An absolute tolerance per component. Near 1000, where the screen point tests work, neighbouring
// floats lie about 0.0001 apart, so this leaves room for several rounding steps and still catches
// a real offset.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// A 400 x 300 parent with its pivot in the middle, as a root (so no canvas scales it).
class RectTransformTest : public ::testing::Test {
protected:
    // Runs anew for each test, so changes to the parent or child do not leak from one test into
    // the next. The raw rect pointer stays usable because the child reference beside it keeps the
    // object.
    void SetUp() override {
        parent = GameObject::CreateUI("Parent");
        RectTransformOf(*parent)->SetSizeDelta({400, 300});
        child = GameObject::CreateUI("Child", parent);
        rect = RectTransformOf(*child);
    }
    // Declared first so that it is built before the objects and destroyed after the references to
    // them are let go.
    TestHost host;
    Ref<GameObject> parent;
    Ref<GameObject> child;
    RectTransform* rect = nullptr;
};

// The anchors span a part of the parent, and the size delta is added to that span. The anchored
// position runs from the pivot's place within the span to the rect's pivot. For "bottom strip" the
// span is 400 x 0 at y -150, so the size is 400 - 10 by 0 + 30, and the local y is -150 + 10 =
// -140.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 size, localPosition, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"fills", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {400, 300}, {0, 0}, {0, 0}, {0, 0}},
        {"inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {380, 260}, {0, 0}, {10, 20}, {-10, -20}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {50, 50}, {-195, 145}, {5, -55}, {55, -5}},
        {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-10, 30}, {390, 30}, {0, -140}, {5, 10}, {-5, 40}},
        {"right half, pivot right", {.5f, 0}, {1, 1}, {1, .5f}, {-4, 0}, {0, 0}, {200, 300}, {196, 0}, {-4, 0}, {-4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchored);
        rect->SetSizeDelta(c.sizeDelta);
        ExpectNear(Vector2{rect->Width(), rect->Height()}, c.size);
        // The rect is measured from its own pivot, so its corner is minus pivot times size: a
        // centred 100 x 50 gives (-50, -25), while a pivot at (0, 1) gives (0, -50).
        ExpectNear(Vector2{rect->Rect().x, rect->Rect().y}, Vector2{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y});
        Vector3 local = rect->LocalPosition();
        ExpectNear(Vector2{local.x, local.y}, c.localPosition);
        // The offsets run from the anchors to the rect's corners. In "top left" the pivot is at
        // (5, -5) from the anchor and the rect hangs 50 below it, hence (5, -55) and (55, -5).
        ExpectNear(rect->OffsetMin(), c.offsetMin);
        ExpectNear(rect->OffsetMax(), c.offsetMax);

        // Offsets written back give the same rect.
        Vector2 size = rect->SizeDelta(), anchored = rect->AnchoredPosition();
        // Both setters receive the values the rect already has. The size delta is the difference
        // of the two offsets, for "centred" (60, 45) - (-40, -5) = (100, 50), so a setter that
        // dragged the opposite corner along would change it.
        rect->SetOffsetMin(c.offsetMin);
        rect->SetOffsetMax(c.offsetMax);
        ExpectNear(rect->SizeDelta(), size);
        ExpectNear(rect->AnchoredPosition(), anchored);
    }
}

TEST_F(RectTransformTest, InsetAndSizeFromEachParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Vector2 localPosition, rectSize;
    };
    // The edges of the parent lie at x ±200 and y ±150. From the left edge the pivot is the inset
    // plus half the size away: -200 + 10 + 25 = -165. The other axis must keep its size of 100 and
    // its position of 0.
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, {-200 + 10 + 25, 0}, {50, 100}},
        {RectTransform::Edge::Right, 10, 50, {200 - 10 - 25, 0}, {50, 100}},
        {RectTransform::Edge::Top, 20, 60, {0, 150 - 20 - 30}, {100, 60}},
        {RectTransform::Edge::Bottom, 20, 60, {0, -150 + 20 + 30}, {100, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // Placed afresh for each case, because an inset on one axis would otherwise still be there
        // when the next case checks that axis as the untouched one.
        rect->SetAnchorMin({.5f, .5f});
        rect->SetAnchorMax({.5f, .5f});
        rect->SetAnchoredPosition({});
        rect->SetSizeDelta({100, 100});
        rect->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        Vector3 local = rect->LocalPosition();
        ExpectNear(Vector2{local.x, local.y}, c.localPosition);
        ExpectNear(Vector2{rect->Width(), rect->Height()}, c.rectSize);
    }
}

TEST_F(RectTransformTest, AnchoredPositionSurvivesAParentResizeAndLocalPositionFollows) {
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({-10, -10});
    // The anchor is the parent's upper right corner, (200, 150), so ten units inwards is (190,
    // 140). Doubling the parent's size moves that corner to (400, 300) and the child with it,
    // while the stored (-10, -10) stays.
    ExpectNear(rect->LocalPosition(), Vector3{190, 140, 0});
    RectTransformOf(*parent)->SetSizeDelta({800, 600});
    ExpectNear(rect->AnchoredPosition(), Vector2{-10, -10});
    ExpectNear(rect->LocalPosition(), Vector3{390, 290, 0});

    // Writing the local position works backwards to the anchored one: 0 - 400 and 0 - 300 from the
    // anchor corner. Depth has no anchor, so the 7 comes through unchanged.
    rect->SetLocalPosition({0, 0, 7});
    ExpectNear(rect->AnchoredPosition(), Vector2{-400, -300});
    EXPECT_EQ(rect->AnchoredPosition3D().z, 7.0f);
}

TEST_F(RectTransformTest, RotationScaleWorldPositionAndReparenting) {
    rect->SetLocalEulerAngles({0, 0, 450});
    EXPECT_EQ(rect->LocalEulerAngles().z, 450.0f);  // kept as given
    rect->SetLocalScale({-1, 2, 1});
    EXPECT_EQ(rect->LocalScale().x, -1.0f);

    RectTransformOf(*parent)->SetLocalPosition({100, 50, 0});
    rect->SetSizeDelta({10, 20});
    // A world position is turned into the parent's space first: (130, 60) less the parent's (100,
    // 50) leaves (30, 10).
    rect->SetPosition({130, 60, 0});
    ExpectNear(rect->AnchoredPosition(), Vector2{30, 10});
    ExpectNear(rect->Position(), Vector3{130, 60, 0});

    // Rotated 90 degrees and scaled (-1, 2): the local x axis points up, the y axis left (twice as long).
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Scale comes before rotation. The lower left corner (-5, -10) becomes (5, -20) after scaling,
    // and a quarter turn maps (x, y) to (-y, x), which gives (20, 5).
    ExpectNear(corners[0], Vector3{130 + 20, 60 + 5, 0});

    auto other = GameObject::CreateUI("Other");
    RectTransformOf(*other)->SetLocalPosition({-300, 0, 0});
    RectTransformOf(*other)->SetLocalScale({2, 2, 2});
    // With true the world placement is kept, so the local scale has to absorb the new parent's
    // factor of 2: -1 becomes -0.5 and 2 becomes 1.
    child->SetParent(other, true);
    ExpectNear(rect->Position(), Vector3{130, 60, 0});
    ExpectNear(rect->LossyScale(), Vector3{-1, 2, 1});
    // With false the local values are kept instead, so the halved scale from the previous move is
    // still there under the unscaled parent.
    child->SetParent(parent, false);
    ExpectNear(rect->LocalScale(), Vector3{-0.5f, 1, 0.5f});
}

TEST_F(RectTransformTest, CopiesKeepAnchorsAndAnchoredPositionUnderAnotherParent) {
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-8, -6});
    rect->SetSizeDelta({40, 30});
    auto bigger = GameObject::CreateUI("Bigger");
    RectTransformOf(*bigger)->SetSizeDelta({1000, 800});
    auto copy = GameObject::CreateUI("Copy", bigger);
    auto* copied = RectTransformOf(*copy);
    copied->CopyLocalFrom(*rect);
    ExpectNear(copied->AnchoredPosition(), Vector2{-8, -6});
    // The copy hangs from the bigger parent's corner at (500, 400). Copying the resolved local
    // position of the source, (192, 144), would have put it elsewhere.
    ExpectNear(copied->LocalPosition(), Vector3{500 - 8, 400 - 6, 0});
    EXPECT_EQ(copied->SizeDelta(), (Vector2{40, 30}));
    EXPECT_EQ(copied->Pivot(), (Vector2{1, 1}));
}

TEST_F(RectTransformTest, ScreenPointsThroughOverlayAndCameraCanvases) {
    Screen::SetSurface(1920, 1080, 96);
    auto& canvas = uikit::MakeCanvas();
    auto& button = uikit::MakeRect(canvas, "Button", {100, 50}, {200, 100});
    // Overlay: scale 1.5, centre of the screen at (960, 540).
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), 1.5f, kEps);
    // The button's centre is (100, 50) canvas units from the middle, so 150 and 75 pixels: (960 +
    // 150, 540 + 75).
    ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, button.GetTransform().Position()), Vector2{1110, 615});
    Vector2 local;
    // Going back divides by the scale: 30 and -15 pixels are 20 and -10 units from the button's
    // pivot.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(uikit::RectOf(button), {1110 + 30, 615 - 15}, nullptr, local));
    ExpectNear(local, Vector2{20, -10});
    // The button is 200 units wide, which is 300 pixels, so its right edge lies 150 pixels from
    // the centre. The two probes stand one pixel to either side of it.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(uikit::RectOf(button), {1110 + 149, 615}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(uikit::RectOf(button), {1110 + 151, 615}, nullptr));

    // Through an orthographic camera the same canvas lands on the same pixels.
    auto cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.orthographicSize = 5;
    cameraObject->GetTransform().SetPosition({3, 4, -10});
    auto* c = canvas.GetComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = &camera;
    c->planeDistance = 10;
    // No frame is stepped in this test, so this call applies the new mode, camera and distance
    // before the button's position is read.
    c->Refresh();
    Vector3 world = button.GetTransform().Position();
    ExpectNear(RectTransformUtility::WorldToScreenPoint(&camera, world), Vector2{1110, 615});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(uikit::RectOf(button), {1110 + 30, 615 - 15}, &camera, local));
    ExpectNear(local, Vector2{20, -10});
}

}  // namespace

namespace {

// The rect and the world map of a rect worked out afresh from the root down, from each node's own fields.
struct Walked {
    Rect rect;
    Affine world;
};
// Collects the ancestors by putting each one in front, so that the chain runs from the root to the
// leaf, then folds them in that order. The root is measured against an empty rect.
Walked WalkedFromTheRoot(const RectTransform& leaf) {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* node = &leaf; node; node = node->ParentRect()) chain.insert(chain.begin(), node);
    Walked walked{{}, {}};
    for (const RectTransform* node : chain) {
        // The matrix must be taken before the rect moves on, because a node is placed within its
        // parent's rect and not within its own.
        walked.world = walked.world * node->LocalMatrixIn(walked.rect);
        walked.rect = node->RectIn(walked.rect);
    }
    return walked;
}

}  // namespace

// The rects and world maps kept between changes follow every change above them: each case reads the
// grandchild's geometry (so that it is kept), changes something, and reads it again.
TEST_F(RectTransformTest, KeptGeometryFollowsEveryChangeAboveIt) {
    auto grandchild = GameObject::CreateUI("Grandchild", child);
    RectTransform& leaf = *RectTransformOf(*grandchild);
    // The child stretches with the parent and the leaf spans the right half of the child, so a
    // size change at the top travels two levels down. A parent width of 400 makes the child 380
    // and the leaf's anchor span 190; at 600 they are 580 and 290.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-20, -20});
    leaf.SetAnchorMin({0.5f, 0});
    leaf.SetAnchorMax({1, 1});
    auto other = GameObject::CreateUI("Other");
    RectTransformOf(*other)->SetSizeDelta({50, 80});
    RectTransformOf(*other)->SetLocalPosition({7, 9, 0});
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    RectTransform& top = *RectTransformOf(*parent);
    // The changes pile up on the same objects, so the order counts: the child goes under the other
    // parent, copies a placement there and then returns.
    const Case cases[] = {
        {"the parent's size", [&] { top.SetSizeDelta({600, 120}); }},
        {"the parent's place", [&] { top.SetLocalPosition({40, -30, 0}); }},
        {"the parent's pivot", [&] { top.SetPivot({0, 1}); }},
        {"the parent's scale", [&] { top.SetLocalScale({2, 0.5f, 1}); }},
        {"the parent's rotation", [&] { top.SetLocalEulerAngles({0, 0, 30}); }},
        {"the child's anchors", [&] { rect->SetAnchorMax({0.5f, 1}); }},
        {"the child's anchored position", [&] { rect->SetAnchoredPosition({15, 5}); }},
        {"the child's depth", [&] { rect->SetLocalPosition({rect->LocalPosition().x, rect->LocalPosition().y, 12}); }},
        {"the child's rotation", [&] { rect->SetLocalRotation(Quaternion::Euler({0, 0, -45})); }},
        {"another parent", [&] { child->SetParent(other, false); }},
        {"a copy of another's placement", [&] { rect->CopyLocalFrom(*RectTransformOf(*other)); }},
        {"back under the first parent", [&] { child->SetParent(parent, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 before[4];
        // Reading here makes the rects keep their geometry, so a change that failed to drop it
        // would be answered with the old corners below.
        leaf.GetWorldCorners(before);
        const Rect rectBefore = leaf.Rect();
        c.change();
        const Walked walked = WalkedFromTheRoot(leaf);
        EXPECT_NEAR(leaf.Rect().width, walked.rect.width, kEps);
        EXPECT_NEAR(leaf.Rect().height, walked.rect.height, kEps);
        Vector3 corners[4];
        leaf.GetWorldCorners(corners);
        Vector3 local[4];
        leaf.GetLocalCorners(local);
        bool moved = leaf.Rect() != rectBefore;
        for (int i = 0; i < 4; ++i) {
            ExpectNear(corners[i], walked.world.Apply(local[i]));
            // Guards against a case that changes nothing and would pass trivially. Some cases
            // leave the rect's size alone, such as the child's depth, so the corners are compared
            // too, exactly and with their z.
            moved = moved || !(corners[i] == before[i]);
        }
        EXPECT_TRUE(moved) << "the case changes the grandchild's geometry";
    }
}
