/*
 * Builds small UI trees, lets the layout code size and place them, and compares the children's
 * rects with positions worked out by hand. The table tests rebuild at once through
 * LayoutRebuilder, while the tests about change detection run frames on the TestHost and let the
 * end-of-frame rebuild do the work. Those also compare LayoutRebuilder's running count before and
 * after idle frames, which shows whether unchanged trees are left alone. Expected positions are
 * measured from the parent's top-left corner with y downwards, so FromTopLeft converts the
 * engine's upward y first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/TestHost.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A child's rect measured from its parent's top-left corner: x to the right, y downwards.
struct Placed {
    float x, y, width, height;
};

// Rect() is relative to the rect's own pivot, so the local position is added to reach the parent's
// space, and y is flipped by subtracting the child's top from the parent's top. For a centred 200
// × 300 parent and a 180 × 50 child at local (0, 105), x = -90 + 100 = 10 and y = 150 - 130 = 20.
// Rotation and scale are left out, which the test on turning and scaling relies on. The child must
// have a parent with a rect.
Placed FromTopLeft(GameObject& child) {
    auto& rect = uikit::RectOf(child);
    auto& parent = *rect.ParentRect();
    Rect p = parent.Rect(), r = rect.Rect();
    Vector3 local = rect.LocalPosition();
    return {local.x + r.x - p.x, (p.y + p.height) - (local.y + r.y + r.height), r.width, r.height};
}

void ExpectPlaced(GameObject& child, Placed expected) {
    Placed actual = FromTopLeft(child);
    SCOPED_TRACE(child.name);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public ::testing::Test {
protected:
    GameObject& Container(Vector2 size) {
        auto object = GameObject::CreateUI("Container");
        uikit::RectOf(*object).SetSizeDelta(size);
        // The local handle ends here, so callers count on the engine to keep the object until it
        // is destroyed.
        return *object;
    }
    // A child that asks for a preferred size.
    GameObject& Child(GameObject& parent, const std::string& name, Vector2 preferred, Vector2 sizeDelta = {100, 100}) {
        // Tests pass -1 for an axis on which the child states no preference. The sizeDelta is the
        // child's own size, which shows in the result where the group does not control sizes.
        auto& child = uikit::MakeRect(parent, name, {}, sizeDelta);
        auto& element = child.AddComponent<LayoutElement>();
        element.preferredWidth = preferred.x;
        element.preferredHeight = preferred.y;
        return child;
    }
    TestHost host;
};

TEST_F(LayoutTest, VerticalGroupPlacesChildrenByPaddingSpacingAlignmentAndExpansion) {
    struct Case {
        const char* name;
        float height;
        TextAnchor alignment;
        bool expandHeight;
        bool reverse;
        Placed first, second;
    };
    // Padding takes 20 across and 40 down, so children are 180 wide, and the preferred height is
    // 40 + 5 + 50 + 60 = 155. In 300 units that leaves 145: centring starts at 20 + 72.5 = 92.5,
    // and expanding adds 72.5 to both children. At height 100 the group is halfway between its
    // minimum of 45 and 155, so the children get half their preferred 50 and 60. Reversed, B comes
    // first and A starts at 20 + 60 + 5 = 85.
    const Case cases[] = {
        {"preferred sizes from the top", 300, TextAnchor::UpperLeft, false, false, {10, 20, 180, 50}, {10, 75, 180, 60}},
        {"centred block", 300, TextAnchor::MiddleCenter, false, false, {10, 92.5f, 180, 50}, {10, 147.5f, 180, 60}},
        {"expanded to fill", 300, TextAnchor::UpperLeft, true, false, {10, 20, 180, 122.5f}, {10, 147.5f, 180, 132.5f}},
        {"squeezed between min and preferred", 100, TextAnchor::UpperLeft, false, false, {10, 20, 180, 25}, {10, 50, 180, 30}},
        {"reversed", 300, TextAnchor::UpperLeft, false, true, {10, 85, 180, 50}, {10, 20, 180, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& container = Container({200, c.height});
        auto& group = container.AddComponent<VerticalLayoutGroup>();
        // The first two values are the horizontal padding and the last two the vertical.
        group.padding = {10, 10, 20, 20};
        group.spacing = 5;
        group.childAlignment = c.alignment;
        group.childForceExpandHeight = c.expandHeight;
        group.reverseArrangement = c.reverse;
        auto& a = Child(container, "A", {-1, 50});
        auto& b = Child(container, "B", {-1, 60});
        // Rebuilds now rather than at the end of a frame, so no host step is needed before
        // measuring.
        LayoutRebuilder::ForceRebuildLayoutImmediate(uikit::RectOf(container));
        ExpectPlaced(a, c.first);
        ExpectPlaced(b, c.second);
        EXPECT_NEAR(group.PreferredHeight(), 155, 1e-3f);
        EXPECT_NEAR(group.MinHeight(), 45, 1e-3f);
        // Removes this case's tree before the next one is built. The references to the group and
        // its children are dead after this.
        DestroyImmediate(&container);
    }
}

TEST_F(LayoutTest, HorizontalGroupWithAndWithoutControllingChildSizes) {
    struct Case {
        const char* name;
        bool controlWidth;
        bool expandWidth;
        TextAnchor alignment;
        Placed first, second;
    };
    // Preferred widths plus spacing come to 110, leaving 90 of the 200. Expanding gives each child
    // 45 more: 85 and 105, with the second at 85 + 10 = 95. With their own sizes of 30 and 70 the
    // block is also 110 wide, so right alignment starts it at 90, and the lower edge puts y at 100
    // - 30 = 70.
    const Case cases[] = {
        {"controlled, preferred", true, false, TextAnchor::UpperLeft, {0, 0, 40, 100}, {50, 0, 60, 100}},
        {"controlled, expanded", true, true, TextAnchor::UpperLeft, {0, 0, 85, 100}, {95, 0, 105, 100}},
        {"own sizes, right aligned", false, false, TextAnchor::LowerRight, {90, 70, 30, 30}, {130, 70, 70, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& container = Container({200, 100});
        auto& group = container.AddComponent<HorizontalLayoutGroup>();
        group.spacing = 10;
        group.childControlWidth = c.controlWidth;
        // One flag drives both axes, so the controlled cases also fill the height of 100.
        group.childControlHeight = c.controlWidth;
        group.childForceExpandWidth = c.expandWidth;
        group.childAlignment = c.alignment;
        // The preferred widths differ from the children's own widths, so the result shows which of
        // them the group used.
        auto& a = Child(container, "A", {40, -1}, {30, 30});
        auto& b = Child(container, "B", {60, -1}, {70, 30});
        LayoutRebuilder::ForceRebuildLayoutImmediate(uikit::RectOf(container));
        ExpectPlaced(a, c.first);
        ExpectPlaced(b, c.second);
        DestroyImmediate(&container);
    }
}

TEST_F(LayoutTest, GridFillsCellsByCornerAxisAndConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        int children;
        std::vector<Vector2> cells;  // column, row of each child
        Vector2 preferred;
    };
    // Inside the padding 190 units remain: three cells take 3 × 50 + 2 × 10 = 170 and a fourth
    // would need 230, hence rows of three. Preferred sizes add the padding of 10, so two columns
    // give 120 and three rows 3 × 40 + 2 × 5 + 10 = 140. From the lower right the first child
    // takes cell (1, 1) and filling runs leftwards, then up.
    const Case cases[] = {
        {"flexible, rows of three", GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal, 5, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}, {180, 95}},
        {"two columns", GridLayoutGroup::Constraint::FixedColumnCount, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal, 5, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}, {120, 140}},
        {"two columns from the lower right", GridLayoutGroup::Constraint::FixedColumnCount, GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal, 3, {{1, 1}, {0, 1}, {1, 0}}, {120, 95}},
        {"two rows, down first", GridLayoutGroup::Constraint::FixedRowCount, GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical, 3, {{0, 0}, {0, 1}, {1, 0}}, {120, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& container = Container({200, 300});
        auto& grid = container.AddComponent<GridLayoutGroup>();
        grid.padding = {5, 5, 5, 5};
        grid.cellSize = {50, 40};
        grid.spacing = {10, 5};
        grid.constraint = c.constraint;
        // Set for the flexible case too, whose rows of three show that the count plays no part
        // there.
        grid.constraintCount = 2;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        std::vector<GameObject*> children;
        // The cells start at 1 × 1, so a measured 50 × 40 can come only from the grid.
        for (int i = 0; i < c.children; ++i) children.push_back(&uikit::MakeRect(container, "Cell" + std::to_string(i), {}, {1, 1}));
        LayoutRebuilder::ForceRebuildLayoutImmediate(uikit::RectOf(container));
        // A column step is 50 + 10 = 60 and a row step 40 + 5 = 45, both from the padding of 5.
        // Cell (1, 1) is therefore expected at (65, 50).
        for (int i = 0; i < c.children; ++i)
            ExpectPlaced(*children[static_cast<std::size_t>(i)], {5 + 60 * c.cells[static_cast<std::size_t>(i)].x, 5 + 45 * c.cells[static_cast<std::size_t>(i)].y, 50, 40});
        EXPECT_NEAR(grid.PreferredWidth(), c.preferred.x, 1e-3f);
        EXPECT_NEAR(grid.PreferredHeight(), c.preferred.y, 1e-3f);
        DestroyImmediate(&container);
    }
}

TEST_F(LayoutTest, FitterSizesToContentAndTextMeasuresItself) {
    auto& container = Container({200, 10});
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    group.spacing = 5;
    group.childForceExpandHeight = false;
    auto& fitter = container.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(container, "A", {-1, 50});
    Child(container, "B", {-1, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(uikit::RectOf(container));
    // The fitter replaces the starting height of 10 with 50 + 5 + 60 = 115.
    EXPECT_NEAR(uikit::RectOf(container).Height(), 115, 1e-3f);

    auto label = GameObject::CreateUI("Label");
    auto& text = label->AddComponent<Text>();
    // Without wrapping the label stays on one line, so its preferred width does not depend on the
    // width it already has.
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    text.SetText("fits its words");
    auto& labelFitter = label->AddComponent<ContentSizeFitter>();
    labelFitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    labelFitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    host.Step();
    EXPECT_NEAR(uikit::RectOf(*label).Width(), text.PreferredWidth(), 1e-3f);
    // Guards against the equality above holding merely because both widths are zero.
    EXPECT_GT(uikit::RectOf(*label).Width(), 50.0f);
    text.SetText("fits its words and more");
    // Read after SetText but before the frame, this is still the width of the old words. Were the
    // rebuild immediate, the comparison below would fail.
    float before = uikit::RectOf(*label).Width();
    host.Step();  // the end-of-frame rebuild picks the change up
    EXPECT_GT(uikit::RectOf(*label).Width(), before);
}

TEST_F(LayoutTest, OnlyChangesAreLaidOutAndChildrenThatComeOrGoAreNoticed) {
    auto& container = Container({200, 300});
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    auto& a = Child(container, "A", {-1, 50});
    // The first frame does the pending layout. The count is taken after it, so that work is not
    // mistaken for idle work.
    host.Step();
    int64_t settled = LayoutRebuilder::RebuildCount();
    host.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);  // idle frames lay out nothing

    auto& b = Child(container, "B", {-1, 60});
    host.Step();
    ExpectPlaced(b, {0, 50, 200, 60});
    // An inactive child gives up its place, so B moves up from 50 to 0.
    a.SetActive(false);
    host.Step();
    ExpectPlaced(b, {0, 0, 200, 60});
    a.SetActive(true);
    // Sibling order decides placement: with B first, A starts at B's height of 60.
    b.SetAsFirstSibling();
    host.Step();
    ExpectPlaced(a, {0, 60, 200, 50});
    b.GetComponent<LayoutElement>()->preferredHeight = 10;
    // preferredHeight is a plain field, so SetDirty is what tells the layout that it changed.
    b.GetComponent<LayoutElement>()->SetDirty();
    host.Step();
    ExpectPlaced(a, {0, 10, 200, 50});
    int64_t after = LayoutRebuilder::RebuildCount();
    host.Step(3);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), after);
}

// A group stretched inside its parent learns of its new size from the parent's resize alone, after idle
// frames in which nothing was checked again: each frame's check is skipped only while nothing in the tree
// changed.
TEST_F(LayoutTest, AStretchedGroupIsLaidOutAgainWhenItsParentResizesItAfterIdleFrames) {
    auto& outer = Container({200, 300});
    // With a sizeDelta of zero, stretching makes the inner rect exactly as large as the outer one.
    // The outer object has no layout group of its own.
    auto& inner = uikit::MakeRect(outer, "Inner", {}, {0, 0});
    uikit::RectOf(inner).Stretch();
    auto& group = inner.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = true;
    group.childControlHeight = true;
    auto& a = Child(inner, "A", {-1, 50});
    auto& b = Child(inner, "B", {-1, 50});
    host.Step();
    // Both children prefer 50 and share the remaining 200 equally, so they are 150 high. After the
    // resize to 400 they are 200 high.
    ExpectPlaced(b, {0, 150, 200, 150});
    const int64_t settled = LayoutRebuilder::RebuildCount();
    host.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);  // idle frames lay out nothing
    uikit::RectOf(outer).SetSizeDelta({240, 400});
    host.Step();
    ExpectPlaced(a, {0, 0, 240, 200});
    ExpectPlaced(b, {0, 200, 240, 200});
    const int64_t resized = LayoutRebuilder::RebuildCount();
    host.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), resized);
}

// Turning, scaling or moving a plain transform moves no rect: the frame's layout check and the rects'
// cached sizes stay as they were, while a rect's own change is still followed at once.
TEST_F(LayoutTest, TurningAndScalingLeaveRectsAndLayoutsAsTheyWere) {
    auto& container = Container({200, 300});
    auto& group = container.AddComponent<VerticalLayoutGroup>();
    group.childForceExpandHeight = false;
    auto& a = Child(container, "A", {-1, 50});
    auto& b = Child(container, "B", {-1, 60});
    // A plain object without a rect, placed under a laid-out child, so that moving it tests the
    // non-rect case inside the same tree.
    Ref<GameObject> figure = GameObject::Create("Figure", &a);
    host.Step();
    const int64_t settled = LayoutRebuilder::RebuildCount();
    // Both versions are counters compared with later readings. The geometry version must rise when
    // a transform changes, and the rect version must rise only when a rect does.
    const uint64_t rects = Transform::RectVersion();
    const uint64_t geometry = Transform::GeometryVersion();

    a.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    b.GetTransform().SetLocalEulerAngles({0, 0, 30});
    figure->GetTransform().SetLocalPosition({5, 7, 0});
    host.Step(3);
    EXPECT_GT(Transform::GeometryVersion(), geometry);
    EXPECT_EQ(Transform::RectVersion(), rects);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);
    ExpectPlaced(b, {0, 50, 200, 60});

    uikit::RectOf(container).SetSizeDelta({240, 300});
    b.GetComponent<LayoutElement>()->preferredHeight = 20;
    b.GetComponent<LayoutElement>()->SetDirty();
    host.Step();
    EXPECT_GT(Transform::RectVersion(), rects);
    // The scale set on A does not enter its layout: it keeps its preferred 50 and B follows
    // directly below.
    ExpectPlaced(a, {0, 0, 240, 50});
    ExpectPlaced(b, {0, 50, 240, 20});
}

}  // namespace
