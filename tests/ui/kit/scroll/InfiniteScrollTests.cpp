#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "ui/kit/scroll/ControlInfinitieScrollItem.h"
#include "ui/kit/scroll/ControlScrollBar.h"
#include "ui/kit/scroll/InfiniteListFixture.h"

using namespace engine;
using scrollkit::InfiniteList;
using scrollkit::ListShape;
using Tonvale::UI::Extend::UIExtendInfiniteScrollView;

namespace {

class InfiniteScrollTest : public ::testing::Test {
protected:
    void SetUp() override { canvas = &uikit::MakeCanvas(); }

    // A release of a drag at `speed` along the axis, as the event system delivers it.
    static void Release(UIExtendInfiniteScrollView& view, float speed) {
        PointerEventData data;
        view.OnBeginDrag(data);
        if (view.vertical)
            view.velocity = {0, speed};
        else
            view.velocity = {speed, 0};
        view.OnEndDrag(data);
    }

    TestHost host;
    GameObject* canvas = nullptr;
};

TEST_F(InfiniteScrollTest, TenItemsInAHalfThousandViewportPlaceTheirIndicesAtTheCentre) {
    InfiniteList list(*canvas, {});
    list.Show(10, 0);
    EXPECT_FLOAT_EQ(list.view->content->Rect().height, 1400);
    EXPECT_EQ(list.view->ControlItemList.size(), 15u);
    EXPECT_NEAR(list.Position(), 1, 1e-4f);
    EXPECT_NEAR(list.OffsetFromCentre(0), 0, 1e-3f);
    // Every index in the band around the centre is bound at once, and no further.
    EXPECT_EQ(list.inits, (std::vector<int>{0, 1, 2, 3, 4}));

    list.facade->SetScrollIndex(9);
    EXPECT_NEAR(list.Position(), 0, 1e-4f);
    host.Step();
    EXPECT_EQ(list.facade->GetTicIndex(), 9);
    EXPECT_NEAR(list.OffsetFromCentre(9), 0, 1e-3f);
    EXPECT_EQ(list.rows[static_cast<std::size_t>(list.facade->GetItemIndex(9))]->shown, 9);
    EXPECT_EQ(list.ends, (std::vector<int>{9}));

    // Halfway the nearest indices are 4 and 5; the half goes to the even neighbour, 4 from the end.
    list.SetPosition(0.5f);
    host.Step();
    EXPECT_EQ(list.facade->GetTicIndex(), 5);
    EXPECT_EQ(list.tics.back(), 5);
}

TEST_F(InfiniteScrollTest, TheRingCoversTheViewportAndTenSpareItemsAndIsMadeOnce) {
    struct Case {
        Vector2 viewport;
        float item;
        size_t views;
    };
    const Case cases[] = {{{300, 1000}, 100, 20}, {{300, 500}, 100, 15}, {{300, 450}, 100, 15}, {{300, 1000}, 250, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewport.y);
        ListShape shape;
        shape.viewport = c.viewport;
        shape.itemLength = c.item;
        InfiniteList list(*canvas, shape);
        list.Show(100, 0);
        EXPECT_EQ(list.view->ControlItemList.size(), c.views);
        EXPECT_EQ(list.rows.size(), c.views);
        EXPECT_EQ(list.view->ControlItemList.front()->GetGameObject().name, "0");
        EXPECT_EQ(list.view->ControlItemList.back()->GetGameObject().name, std::to_string(c.views - 1));

        std::vector<Ref<scrollkit::RowView>> second;
        list.facade->InitScroll<scrollkit::RowView>(&list, *list.row, second, 0);
        EXPECT_TRUE(second.empty());
        EXPECT_EQ(list.view->ControlItemList.size(), c.views);
        EXPECT_EQ(list.view->content->GetGameObject().ChildCount(), static_cast<int>(c.views));
    }
}

TEST_F(InfiniteScrollTest, AViewportTooLongForTheRingFinishesSetUpWithTheCappedRingAndAWarning) {
    std::vector<std::string> warnings;
    Logger::SetSink([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    ListShape shape;
    shape.viewport = {300, 20000};  // 200 item lengths; a ring would need 210 views
    InfiniteList list(*canvas, shape);
    list.Show(400, 0);
    EXPECT_EQ(list.view->ControlItemList.size(), 100u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("100"), std::string::npos);
    // The list is laid out and works: band, reset and the first frame all happened.
    EXPECT_EQ(list.view->maxIndex, 399);
    EXPECT_FLOAT_EQ(list.view->content->Rect().height, 100 * 399 + 20000);
    EXPECT_GT(list.view->maxDistance, 0.0f);
    EXPECT_FALSE(list.inits.empty());
    list.facade->SetScrollIndex(250);
    host.Step(2);
    EXPECT_EQ(list.facade->GetTicIndex(), 250);
    // The views around the centre show their own indices; the band's far ends stay unbound.
    for (int i : {201, 250, 300}) EXPECT_NEAR(list.OffsetFromCentre(i), -100.0f * static_cast<float>(i - 250), 0.05f);
    // A second set-up reuses the capped ring without a second warning.
    list.facade->InitScroll<scrollkit::RowView>(&list, *list.row, list.rows, 400);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(list.rows.size(), 100u);
    Logger::SetSink({});
}

TEST_F(InfiniteScrollTest, AnAnimatedJumpTakesSevenHundredthsOfASecondPerIndexAndSettlesOnce) {
    InfiniteList list(*canvas, {});
    list.Show(10, 2);
    host.Step();
    ASSERT_TRUE(list.ends.empty());

    bool done = false;
    engine::Run([](Tonvale::UI::Extend::ControlInfinitieScrollView* facade, bool* done) -> Task<void> {
        co_await facade->SetScrollIndexAsync(7, true, 0);
        *done = true;
    }(list.facade, &done));
    EXPECT_NEAR(list.view->seqNormalize.Duration(), 0.35, 1e-6);
    EXPECT_TRUE(list.view->IsScrollMove());
    const double start = TestHost::Now();
    ASSERT_TRUE(host.StepUntil([&] { return done; }, 100));
    EXPECT_NEAR(TestHost::Now() - start, 0.35, 1.5 / 60);
    EXPECT_NEAR(list.Position(), 2.0f / 9, 1e-4f);
    host.Step(3);
    EXPECT_EQ(list.ends, (std::vector<int>{7}));

    // Without the delay it is there at once; a given duration is used as it is.
    engine::Run(list.facade->SetScrollIndexAsync(1, false, 0));
    EXPECT_NEAR(list.Position(), 8.0f / 9, 1e-4f);
    engine::Run(list.facade->SetScrollIndexAsync(8, true, 0.5f));
    EXPECT_NEAR(list.view->seqNormalize.Duration(), 0.5, 1e-6);
}

TEST_F(InfiniteScrollTest, AReleaseSnapsToTheNearestIndexInATenthOfASecondAndReportsANewIndexOnce) {
    InfiniteList list(*canvas, {});
    list.Show(10, 2);
    host.Step(2);
    list.view->DragControlDown();
    list.SetPosition((9 - 3.6f) / 9);  // between 3 and 4, nearer 4
    host.Step();
    EXPECT_TRUE(list.ends.empty());  // no settling while dragged
    list.view->DragControlUp();
    host.Step();
    EXPECT_NEAR(list.view->seqNormalize.Duration(), 0.1, 1e-6);
    host.StepSeconds(0.2);
    EXPECT_NEAR(list.Position(), 5.0f / 9, 1e-4f);
    EXPECT_EQ(list.ends, (std::vector<int>{4}));
    EXPECT_EQ(list.facade->GetCurrentScrollIndex(), 4);

    // Released on the index it settled on: it snaps, but reports nothing new.
    list.view->DragControlDown();
    list.view->DragControlUp();
    host.StepSeconds(0.3);
    EXPECT_EQ(list.ends, (std::vector<int>{4}));
}

TEST_F(InfiniteScrollTest, AJumpEndsASnapThatIsStillRunningSoTheListStaysOnTheIndexJumpedTo) {
    InfiniteList list(*canvas, {});
    list.Show(10, 2);
    host.Step(2);
    list.view->DragControlDown();
    list.SetPosition((9 - 3.6f) / 9);
    list.view->DragControlUp();
    host.Step();
    ASSERT_TRUE(list.view->seqNormalize.IsActive());  // snapping to 4
    // A refresh jumps to 7 while the snap runs.
    list.Refresh(10, 7);
    EXPECT_FALSE(list.view->seqNormalize.IsActive());
    host.StepSeconds(0.3);
    EXPECT_NEAR(list.Position(), 2.0f / 9, 1e-4f);
    EXPECT_EQ(list.facade->GetTicIndex(), 7);
    EXPECT_TRUE(std::find(list.ends.begin(), list.ends.end(), 4) == list.ends.end());
}

TEST_F(InfiniteScrollTest, ACyclingListDraggedPastItsLastItemWrapsToTheFirst) {
    ListShape shape;
    shape.vertical = false;
    shape.viewport = {500, 300};
    shape.cycle = true;
    shape.movement = ScrollRect::MovementType::Unrestricted;
    InfiniteList list(*canvas, shape);
    list.Show(5, 4);
    host.Step(2);
    ASSERT_NEAR(list.Position(), 1, 1e-4f);
    ASSERT_TRUE(list.ends.empty());
    // The band past the last item already shows the indices after it.
    EXPECT_NE(std::find(list.inits.begin(), list.inits.end(), 5), list.inits.end());

    host.Drag("Canvas/List", {-150, 0}, 5);
    // Index 5 is shown by slot 5 of the 15 and is what the centre ticks to.
    EXPECT_EQ(list.view->GetItemIndex(5), 5);
    EXPECT_EQ(list.rows[5]->shown, 5);
    EXPECT_TRUE(list.rows[5]->GetGameObject().ActiveSelf());
    EXPECT_LT(std::fabs(list.OffsetFromCentre(5)), 50.0f);
    EXPECT_EQ(list.facade->GetTicIndex(), 5);
    EXPECT_EQ(list.tics.back(), 5);

    host.StepSeconds(0.5);
    EXPECT_EQ(list.ends, (std::vector<int>{0}));
    EXPECT_EQ(list.facade->GetCurrentScrollIndex(), 0);
    EXPECT_NEAR(list.Position(), 0, 1e-4f);
    EXPECT_NEAR(list.OffsetFromCentre(0), 0, 1e-3f);
    host.StepSeconds(0.5);
    EXPECT_EQ(list.ends.size(), 1u);

    // Cycling shows indices beyond the ends; the ring slot of a negative index wraps.
    EXPECT_EQ(list.view->GetItemIndex(-1), 14);
    EXPECT_EQ(list.view->GetItemIndex(-16), 14);
    EXPECT_EQ(list.view->GetItemIndex(15), 0);
}

TEST_F(InfiniteScrollTest, OwnInertiaThrowsOnlyAFastReleaseAndSnapsWhenTheThrowEnds) {
    struct Case {
        float speed;
        int startIndex;
        bool throws;
        float distance;  // of the throw, along the content's local y
        double seconds;
        int settled;  // -1: it snaps back to where it was, which is no news
    };
    // 100 items of 100 in a 500 viewport; a throw covers half the speed in speed / 2000 s, at most 1 s.
    const Case cases[] = {
        {250, 50, false, 0, 0, -1},
        {600, 50, true, 300, 0.3, 53},
        {1000, 50, true, 500, 0.5, 55},
        {-1000, 50, true, -500, 0.5, 45},
        // Towards the end of a non-cycling list the throw stops at the last item.
        {3000, 97, true, 200, 0.0, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ListShape shape;
        shape.inertia = true;
        shape.ownInertia = true;
        GameObject& holder = uikit::MakeRect(*canvas, "Holder", {}, {1280, 720});
        InfiniteList list(holder, shape);
        list.Show(100, c.startIndex);
        host.Step(2);
        list.ends.clear();
        const float startY = list.ContentLocal().y;

        Release(*list.view, c.speed);
        EXPECT_EQ(list.view->velocity.y, 0.0f);  // only the list's own throw moves the content
        host.Step();
        EXPECT_EQ(list.view->velocityStart, c.throws);
        if (c.throws) {
            EXPECT_FALSE(list.view->seqNormalize.IsActive());
            const double start = TestHost::Now();
            ASSERT_TRUE(host.StepUntil([&] { return !list.view->velocityStart; }, 200));
            if (c.seconds > 0) {
                EXPECT_NEAR(TestHost::Now() - start, c.seconds, 1.5 / 60);
                EXPECT_NEAR(list.ContentLocal().y - startY, c.distance, 0.5f);
            }
        } else {
            EXPECT_NEAR(list.view->seqNormalize.Duration(), 0.1, 1e-6);
        }
        host.StepSeconds(0.3);
        EXPECT_EQ(list.ends, c.settled < 0 ? std::vector<int>{} : std::vector<int>{c.settled});
        EXPECT_NEAR(list.OffsetFromCentre(c.settled < 0 ? c.startIndex : c.settled), 0, 0.05f);
        DestroyImmediate(&holder);
    }
}

TEST_F(InfiniteScrollTest, FreeScrollingRecyclesViewsWithoutTicksOrSettling) {
    ListShape shape;
    shape.notTic = true;
    InfiniteList list(*canvas, shape);
    list.Show(100, 0);
    list.inits.clear();
    for (int i = 1; i <= 20; ++i) {
        list.SetPosition(1.0f - 0.01f * static_cast<float>(i));
        host.Step();
    }
    // 20 % of 99 indices passed: each newly visible index was bound once, by a recycled view.
    EXPECT_GE(list.inits.size(), 19u);
    EXPECT_EQ(std::set<int>(list.inits.begin(), list.inits.end()).size(), list.inits.size());
    EXPECT_EQ(list.view->ControlItemList.size(), 15u);
    EXPECT_TRUE(list.tics.empty());
    EXPECT_TRUE(list.ends.empty());
    EXPECT_FALSE(list.view->seqNormalize.IsActive());
}

TEST_F(InfiniteScrollTest, KeyScrollingMovesAtTheScrollSpeedAsADragThatTheOwnerEnds) {
    InfiniteList list(*canvas, {});
    list.Show(100, 50);
    host.Step(2);
    const float start = list.Position();
    for (int i = 0; i < 30; ++i) {
        list.view->Scroll(-1);  // towards the end of the list
        host.Step();
    }
    // 12 a second over 100 items, for half a second.
    EXPECT_NEAR(list.Position(), start - 12.0f * 0.5f / 100.0f, 1e-3f);
    EXPECT_TRUE(list.view->IsDragging);
    EXPECT_TRUE(list.ends.empty());
    list.view->DragControlUp();
    host.StepSeconds(0.3);
    ASSERT_EQ(list.ends.size(), 1u);
    EXPECT_NEAR(list.OffsetFromCentre(list.ends[0]), 0, 0.05f);
    // Never past the ends.
    for (int i = 0; i < 600; ++i) list.view->Scroll(1);
    EXPECT_NEAR(list.Position(), 1, 1e-4f);
}

TEST_F(InfiniteScrollTest, ASingleItemTicksFromTheRoundedPositionAndSettlesOnIt) {
    InfiniteList list(*canvas, {});
    list.Show(1, 0);
    EXPECT_FLOAT_EQ(list.view->content->Rect().height, 500);
    host.Step(2);
    EXPECT_EQ(list.facade->GetTicIndex(), 0);
    EXPECT_NEAR(list.OffsetFromCentre(0), 0, 1e-3f);
    EXPECT_TRUE(list.ends.empty());

    ListShape cycling;
    cycling.cycle = true;
    cycling.movement = ScrollRect::MovementType::Unrestricted;
    InfiniteList ring(*canvas, cycling, "Ring");
    ring.Show(1, 0);
    EXPECT_FLOAT_EQ(ring.view->content->Rect().height, 600);
    // Dragged a whole item on, the tick is -round(p) = -1; the settle wraps it back to 0.
    ring.view->DragControlDown();
    ring.SetPosition(-1);
    host.Step();
    EXPECT_EQ(ring.facade->GetTicIndex(), 1);
    ring.view->DragControlUp();
    host.StepSeconds(0.3);
    EXPECT_EQ(ring.facade->GetCurrentScrollIndex(), 0);
    EXPECT_NEAR(ring.Position(), 0, 1e-4f);
}

TEST_F(InfiniteScrollTest, TheEmptyListDoesNothingAndCurvesShapeTheItems) {
    InfiniteList empty(*canvas, {});
    empty.Show(0, 0);
    host.Step(3);
    EXPECT_TRUE(empty.inits.empty() && empty.tics.empty() && empty.ends.empty());

    ListShape shape;
    shape.viewport = {300, 400};
    InfiniteList list(*canvas, shape, "Curved");
    list.facade->IsScaleCurve = true;
    list.facade->CurveScale = AnimationCurve{{{0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    list.facade->IsPositionCurve = true;
    list.facade->CurvePosition = AnimationCurve{{{0, 0.25f}, {0.5f, 0.5f}, {1, 0.25f}}};
    list.Show(10, 0);
    auto* centre = list.view->GetItem(0);
    auto* next = list.view->GetItem(1);  // 100 below the centre: at the viewport fraction 0.25
    EXPECT_NEAR(centre->GetTransform().LocalScale().x, 1, 1e-5f);
    EXPECT_NEAR(centre->GetTransform().LocalPosition().x, 0, 1e-3f);
    EXPECT_NEAR(next->GetTransform().LocalScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(next->GetTransform().LocalPosition().x, 0.375f * 400 - 200, 1e-3f);
}

class RecordingScrollbarOwner : public Tonvale::UI::IScrollbarAction {
public:
    void ActionPointDown() override { calls.push_back("down"); }
    void ActionPointUp() override { calls.push_back("up"); }
    void ActionDrag(float value) override { drags.push_back(value); }
    std::vector<std::string> calls;
    std::vector<float> drags;
};

TEST_F(InfiniteScrollTest, TheHandleFollowsARoundTrackAndReportsItsDrags) {
    InfiniteList list(*canvas, {});
    auto& track = uikit::MakeRect(*canvas, "Track", {400, 0}, {200, 400});
    auto& handleImage = uikit::MakeImage(track, "Handle", {}, {60, 60});
    auto& bar = handleImage.GetGameObject().AddComponent<Tonvale::UI::ControlScrollBar>();
    bar.RectHandle = &uikit::RectOf(handleImage.GetGameObject());
    list.facade->Scrollbar = &bar;
    list.facade->IsRound = true;
    list.facade->RectRadious = &uikit::RectOf(track);  // radius: half of 400
    list.Show(10, 0);
    RecordingScrollbarOwner owner;
    list.facade->InitScrollbar(&owner);
    EXPECT_FLOAT_EQ(bar.Radius, 200);

    host.Step();
    // At position 1 the handle is a radius below the track's centre, on the axis; halfway it is a
    // radius to the side.
    EXPECT_NEAR(bar.RectHandle->LocalPosition().y, -200, 1e-2f);
    EXPECT_NEAR(bar.RectHandle->LocalPosition().x, 0, 1e-2f);
    list.SetPosition(0.5f);
    host.Step();
    EXPECT_NEAR(bar.RectHandle->LocalPosition().y, 0, 1e-2f);
    EXPECT_NEAR(bar.RectHandle->LocalPosition().x, 200, 1e-2f);

    list.facade->SetScrollbarControl(false);
    list.SetPosition(0.0f);
    host.Step();
    EXPECT_NEAR(bar.RectHandle->LocalPosition().x, 200, 1e-2f);

    // Drags report the distance in track diameters.
    host.Drag("Canvas/Track/Handle", {0, 100}, 4);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"down", "up"}));
    ASSERT_FALSE(owner.drags.empty());
    EXPECT_NEAR(owner.drags.back(), 0.25f, 1e-4f);
}

}  // namespace
