/*
 * Builds small scroll strips on a test canvas and checks where they rest after a drag, a wait or a
 * move by their owner. The fixture makes a view with equal pages and fakes a drag by calling the
 * strip's handlers directly; stepping the host then runs the frames in which the strip eases to
 * its page. Positions are normalized from 0 to 1, so n pages lie 1 / (n - 1) apart and five pages
 * rest at 0, 0.25, 0.5, 0.75 and 1. The nested and restarted drags also go through the host's
 * touch input, because there the path of the events matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "ui/kit/scroll/ControlGridPointer.h"
#include "ui/kit/scroll/ScrollPointAuto.h"
#include "ui/kit/scroll/UIExtendScrollView.h"
#include "ui/kit/scroll/UIExtendScrollViewFit.h"
#include "ui/kit/scroll/UIExtendScrollViewFitAutoMove.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenter.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/scroll/UIExtendScrollViewFitConstel.h"
#include "ui/kit/scroll/UIExtendScrollViewFitConstellation.h"
#include "ui/kit/scroll/UIExtendScrollViewFitPlay.h"
#include "ui/kit/scroll/UIExtendScrollViewFitZuzuLab.h"
#include "ui/kit/scroll/UIExtendScrollViewIndex.h"

using namespace engine;
using namespace Tonvale::UI::Extend;
using Tonvale::UI::UIExtendScrollView;
using Tonvale::UI::UIExtendScrollViewFitConstellation;

namespace {

// Holds the host and the canvas that the strips of a test hang under. The helpers take a
// ScrollRect, so one drag routine serves every strip class.
class SnappingScrollTest : public ::testing::Test {
public:
    void SetUp() override { canvas = &uikit::MakeCanvas(); }

    // A 500 x 500 view of `T` whose content holds `pages` pages of 500 side by side (or stacked).
    template <class T>
    T& MakeStrip(int pages, bool verticalStrip, const std::string& name = "Strip") {
        auto& image = uikit::MakeImage(*canvas, name, {}, {500, 500});
        auto& strip = image.GetGameObject().AddComponent<T>();
        strip.vertical = verticalStrip;
        strip.horizontal = !verticalStrip;
        // With inertia off, movement after a release comes from the strip's own easing and not
        // from left-over speed, which the exact per-frame values below depend on.
        strip.inertia = false;
        // The strip can travel its length less one view: five pages make 2500, of which 2000
        // scroll, so each page is 500 / 2000 = 0.25 of the way.
        const float length = 500.0f * static_cast<float>(pages);
        auto& content = uikit::MakeRect(image.GetGameObject(), "Content", {}, verticalStrip ? Vector2{500, length} : Vector2{length, 500});
        auto& rect = uikit::RectOf(content);
        // Pivot and anchors sit on the edge where page 0 lies: the top of a stack or the left of a
        // row.
        rect.SetPivot(verticalStrip ? Vector2{0.5f, 1} : Vector2{0, 0.5f});
        rect.SetAnchorMin(verticalStrip ? Vector2{0.5f, 1} : Vector2{0, 0.5f});
        // Equal anchors keep the size fixed; anchors set apart would stretch the content with the
        // view.
        rect.SetAnchorMax(rect.AnchorMin());
        for (int i = 0; i < pages; ++i) {
            // The centre of page i, measured from the starting edge: 250, 750, 1250 and so on. A
            // stack grows downwards, hence the minus sign for y.
            const float along = 250.0f + 500.0f * static_cast<float>(i);
            auto& page = uikit::MakeRect(content, "Page" + std::to_string(i), verticalStrip ? Vector2{0, -along} : Vector2{along, 0}, {500, 500});
            // Anchored to the same edge as the content's pivot, so the offset above holds whatever
            // the number of pages.
            uikit::RectOf(page).SetAnchorMin(rect.Pivot());
            uikit::RectOf(page).SetAnchorMax(rect.Pivot());
        }
        strip.content = &rect;
        return strip;
    }
    // MakeStrip turns on exactly one axis, so `vertical` alone tells which position counts.
    static float PositionOf(const ScrollRect& strip) {
        return strip.vertical ? strip.VerticalNormalizedPosition() : strip.HorizontalNormalizedPosition();
    }
    static void SetPositionOf(ScrollRect& strip, float value) {
        if (strip.vertical)
            strip.SetVerticalNormalizedPosition(value);
        else
            strip.SetHorizontalNormalizedPosition(value);
    }
    // A drag released at `position`.
    static void ReleaseAt(ScrollRect& strip, float position) {
        PointerEventData data;
        // The order matters: the end of the drag is what picks the page, from the position it
        // finds, so the position has to be set before it. Tests read `index` right after this
        // call, without a frame between.
        strip.OnBeginDrag(data);
        SetPositionOf(strip, position);
        strip.OnEndDrag(data);
    }

    TestHost host;
    GameObject* canvas = nullptr;
};

TEST_F(SnappingScrollTest, AReleasedStripPicksTheNearestPageAndEasesAFifthOfTheWayEachFrame) {
    auto& strip = MakeStrip<UIExtendScrollViewFit>(5, false);
    host.Step();
    ReleaseAt(strip, 0.62f);
    EXPECT_EQ(strip.index, 2);  // round(2.48)
    // The last index, not the number of pages: five pages give 4, the factor that turns a position
    // into a page.
    EXPECT_EQ(strip.itemCount, 4);
    host.Step();
    // 0.62 + (0.5 - 0.62) / 5 = 0.596; the next frame takes a fifth of the remaining 0.096 and
    // gives 0.5768.
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.596f, 1e-4f);
    host.Step();
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.5768f, 1e-4f);
    host.Step(60);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.5f, 1e-3f);

    // A half rounds to the even page; while dragged nothing eases.
    ReleaseAt(strip, 0.375f);
    // 0.375 * 4 = 1.5, halfway between pages 1 and 2.
    EXPECT_EQ(strip.index, 2);
    PointerEventData data;
    // This drag stays open over the three frames below, so the strip has to hold 0.9 instead of
    // easing to a page.
    strip.OnBeginDrag(data);
    strip.SetHorizontalNormalizedPosition(0.9f);
    host.Step(3);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.9f, 1e-4f);
    // Owners may set the page themselves.
    strip.OnEndDrag(data);
    // Set after the drag has ended, since the end picks a page itself: 0.9 * 4 = 3.6 would give 4
    // and overwrite an earlier value.
    strip.index = 1;
    host.Step(80);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.25f, 1e-3f);

    // Hidden pages do not count.
    strip.content->GetGameObject().GetChild(4)->SetActive(false);
    // Five pages less the one just switched off; the object is still a child of the content.
    EXPECT_EQ(strip.getChildCount(), 4);
}

TEST_F(SnappingScrollTest, EachMemberOfTheFamilyMapsItsPositionToAPage) {
    // One row of the table: how to build the strip, where to release it, and the page and resting
    // position expected.
    struct Case {
        std::string name;
        // Each row builds a different class, so the call to the template is wrapped and returns
        // the common base.
        std::function<ScrollRect&(SnappingScrollTest&, int)> make;
        int pages;
        float released;
        int index;
        float target;
    };
    // Unless noted, the page is round(released * (pages - 1)) and the target is page / (pages -
    // 1). Three pages released at 0.8 give round(1.6) = 2 and rest at 1; five released at 0.3 give
    // round(1.2) = 1 and rest at 0.25.
    const Case cases[] = {
        {"FitVertical", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFit>(n, true); }, 5, 0.8f, 3, 0.75f},
        {"Center", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFitCenter>(n, true); }, 5, 0.3f, 1, 0.25f},
        {"CenterBig", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFitCenterBig>(n, false); }, 5, 0.3f, 1, 0.25f},
        {"ZuzuLab", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFitZuzuLab>(n, false); }, 3, 0.8f, 2, 1.0f},
        // Page 0 at the top: 0.8 is page round(4 - 3.2) = 1, shown at 1 - 1/4.
        {"Constel", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFitConstel>(n, true); }, 5, 0.8f, 1, 0.75f},
        {"Play", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<Sonvaro::UI::Extend::UIExtendScrollViewFitPlay>(n, true); }, 5, 0.8f, 3, 0.75f},
        // One page: the target is 0 for every member.
        {"ConstelOnePage", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFitConstel>(n, true); }, 1, 0.8f, 0, 0.0f},
        {"FitOnePage", [](SnappingScrollTest& t, int n) -> ScrollRect& { return t.MakeStrip<UIExtendScrollViewFit>(n, false); }, 1, 0.8f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollRect& strip = c.make(*this, c.pages);
        host.Step();
        ReleaseAt(strip, c.released);
        // `index` belongs to the paged base and not to ScrollRect. The cast is to a reference, so
        // a class outside that family throws here and fails the test.
        EXPECT_EQ(dynamic_cast<UIExtendScrollViewPaged&>(strip).index, c.index);
        host.Step(80);
        // (A single page cannot scroll; the engine reads its position as 0.)
        EXPECT_NEAR(PositionOf(strip), c.target, 1e-3f);
        // Removed at once, so the next case starts without an older strip of the same name on the
        // canvas. The reference is dead from here on.
        DestroyImmediate(&strip.GetGameObject());
    }
}

TEST_F(SnappingScrollTest, AnUntouchedAutoStripStepsEverySixSecondsAndWrapsToTheFirstPage) {
    auto& strip = MakeStrip<UIExtendScrollViewFitAutoMove>(3, false);
    auto& dotsObject = uikit::MakeRect(*canvas, "Dots", {0, -300}, {100, 20});
    auto& dots = dotsObject.AddComponent<ScrollPointAuto>();
    // One dot per page in page order, so that a dot's place in the list can be compared with
    // `index`.
    for (int i = 0; i < 3; ++i) dots.RectPoint.emplace_back(&uikit::RectOf(uikit::MakeRect(dotsObject, "Dot" + std::to_string(i), {}, {10, 10})));
    dots.ScrollView = &strip;
    // Gives the place of the one active dot, -1 if none is active and -2 if several are, so both
    // wrong states fail a comparison with a page.
    auto shownDot = [&dots] {
        int shown = -1;
        for (size_t i = 0; i < dots.RectPoint.size(); ++i)
            if (dots.RectPoint[i]->GetGameObject().ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    };
    host.Step();
    EXPECT_EQ(shownDot(), 0);

    // Just short of the six seconds: the strip must not have moved yet.
    host.StepSeconds(5.9);
    EXPECT_EQ(strip.index, 0);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0, 1e-3f);
    // About 7.4 seconds in all, which leaves over a second after the step for the easing to
    // settle.
    host.StepSeconds(1.5);
    EXPECT_EQ(strip.ShowIndex, 1);
    EXPECT_EQ(strip.index, 1);
    EXPECT_EQ(shownDot(), 1);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    host.StepSeconds(6);
    EXPECT_EQ(strip.index, 2);
    EXPECT_EQ(shownDot(), 2);
    // The third step leaves the last page, 2, and goes back to 0 instead of on to 3.
    host.StepSeconds(6);
    EXPECT_EQ(strip.ShowIndex, 0);
    EXPECT_EQ(strip.index, 0);
    EXPECT_EQ(shownDot(), 0);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 0, 1e-3f);

    // A drag starts the wait again; its end reports the page it snaps to.
    PointerEventData data;
    strip.OnBeginDrag(data);
    EXPECT_EQ(strip.delayTime, 0.0f);
    strip.SetHorizontalNormalizedPosition(0.9f);
    strip.OnEndDrag(data);
    // 0.9 * 2 = 1.8 rounds to page 2. No frame has run since the release, so the end of the drag
    // itself moves the dot.
    EXPECT_EQ(shownDot(), 2);
    // Some 1.4 seconds of the old wait had passed; had the drag not restarted it, these five would
    // pass six and turn the page.
    host.StepSeconds(5);
    EXPECT_EQ(strip.index, 2);
    EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(SnappingScrollTest, TheIndexViewCountsItemsFromItsStartOffset) {
    auto& strip = MakeStrip<UIExtendScrollViewIndex>(10, false);
    // A start offset of 400 and items 100 wide; these, not the 500 wide pages, decide the index
    // below.
    strip.SetIndexPivot(400, 100);
    strip.content->SetLocalPosition({-250, 0, 0});
    host.Step();
    EXPECT_EQ(strip.index, 7);  // ceil(650 / 100)
    EXPECT_EQ(strip.itemCount, 9);

    // Speed given on purpose, to show that jumping to an item stops the strip.
    strip.velocity = {500, 0};
    strip.SetPositionIndex(3);
    EXPECT_EQ(strip.velocity.x, 0.0f);
    // Item 3 is placed at -3 * 100, without the start offset. Reading the index does include the
    // 400, which is why the next frame reports 7 and not 3.
    EXPECT_NEAR(strip.content->LocalPosition().x, -300, 1e-3f);
    host.Step();
    EXPECT_EQ(strip.index, 7);  // |-300 - 400| / 100

    auto& column = MakeStrip<UIExtendScrollViewIndex>(5, true, "Column");
    column.SetVerticalNormalizedPosition(0.6f);
    host.Step();
    EXPECT_EQ(column.index, 2);  // round(2.4)
}

// An outer strip that scrolls sideways holding an inner list that scrolls up and down.
class NestedDragTest : public SnappingScrollTest {
protected:
    void SetUp() override {
        // The base makes the canvas that MakeStrip needs, so it runs first.
        SnappingScrollTest::SetUp();
        outer = &MakeStrip<UIExtendScrollView>(3, false, "Outer");
        auto& page = *outer->content->GetGameObject().GetChild(0);
        auto& innerImage = uikit::MakeImage(page, "Inner", {}, {500, 500});
        inner = &innerImage.GetGameObject().AddComponent<UIExtendScrollView>();
        inner->horizontal = false;
        inner->inertia = false;
        // 2000 of content in a view of 500 leaves the inner list 1500 to scroll, enough for the
        // drag of 200 below.
        auto& innerContent = uikit::MakeRect(innerImage.GetGameObject(), "Content", {}, {500, 2000});
        auto& rect = uikit::RectOf(innerContent);
        rect.SetAnchorMin({0.5f, 1});
        rect.SetAnchorMax({0.5f, 1});
        rect.SetPivot({0.5f, 1});
        inner->content = &rect;
        host.Step();
    }
    UIExtendScrollView* outer = nullptr;
    UIExtendScrollView* inner = nullptr;
};

TEST_F(NestedDragTest, ASidewaysDragOnTheInnerListScrollsTheOuterStrip) {
    // Spelled from the object names given in SetUp and MakeStrip; renaming one of them breaks the
    // lookup.
    const std::string innerPath = "Canvas/Outer/Content/Page0/Inner";
    const float outerX = outer->content->AnchoredPosition().x;
    const float innerY = inner->content->AnchoredPosition().y;
    ASSERT_TRUE(host.Drag(innerPath, {-200, 20}, 5));
    // Asks for over half of the 200 dragged, without fixing how much of the path counts.
    EXPECT_LT(outer->content->AnchoredPosition().x, outerX - 100);
    EXPECT_FLOAT_EQ(inner->content->AnchoredPosition().y, innerY);
    // Cleared again once the drag is over, so the next one is judged by its own direction.
    EXPECT_FALSE(inner->routeToParent);

    // Mostly up and down: the inner list takes it.
    const float outerAfter = outer->content->AnchoredPosition().x;
    ASSERT_TRUE(host.Drag(innerPath, {20, 200}, 5));
    EXPECT_GT(inner->content->AnchoredPosition().y, innerY + 100);
    EXPECT_FLOAT_EQ(outer->content->AnchoredPosition().x, outerAfter);

    // Equal parts stay with the view that was touched.
    PointerEventData data;
    data.delta = {30, 30};
    inner->OnBeginDrag(data);
    EXPECT_FALSE(inner->routeToParent);
    EXPECT_TRUE(inner->IsDragging());
    inner->OnEndDrag(data);
}

TEST_F(SnappingScrollTest, ARestartedDragGoesOnFromWhereTheOwnerMovedTheContent) {
    auto& view = MakeStrip<UIExtendScrollViewFitConstellation>(4, false, "Map");
    host.Step();
    const Vector2 centre = TestHost::ScreenCentre(view.GetGameObject());
    host.QueueTouch(0, TouchPhase::Began, centre);
    host.Step();
    // Three moves of 20 to the left, each handled by the frame that follows it.
    for (int i = 1; i <= 3; ++i) {
        host.QueueTouch(0, TouchPhase::Moved, centre + Vector2{-20.0f * i, 0});
        host.Step();
    }
    const float dragged = view.content->AnchoredPosition().x;
    EXPECT_LT(dragged, 0.0f);
    // The owner tweens the content elsewhere; the next move continues from there.
    view.content->SetAnchoredPosition({-900, 0});
    view.ReDrag = true;
    host.QueueTouch(0, TouchPhase::Moved, centre + Vector2{-80, 0});
    host.Step();
    EXPECT_FALSE(view.ReDrag);
    // The finger moved 20 further, yet the content stays: this move only takes a new starting
    // point. The next 20 count from it and give -920.
    EXPECT_NEAR(view.content->AnchoredPosition().x, -900, 1e-3f);
    host.QueueTouch(0, TouchPhase::Moved, centre + Vector2{-100, 0});
    host.Step();
    EXPECT_NEAR(view.content->AnchoredPosition().x, -920, 1e-3f);
    host.QueueTouch(0, TouchPhase::Ended, centre + Vector2{-100, 0});
    host.Step();
}

TEST_F(SnappingScrollTest, APageDotTakesTheSelectedOrTheUnselectedColour) {
    auto& image = uikit::MakeImage(*canvas, "Dot", {}, {10, 10});
    auto& dot = image.GetGameObject().AddComponent<ControlGridPointer>();
    dot.ImagePointer = &image;
    dot.SetImageColor(true);
    EXPECT_FLOAT_EQ(image.color.g, 0.91f);
    EXPECT_FLOAT_EQ(image.color.b, 0.0f);
    // Selected first and then unselected, so blue has to go from 0 back to 1 on the same image.
    dot.SetImageColor(false);
    EXPECT_FLOAT_EQ(image.color.b, 1.0f);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
}

}  // namespace
