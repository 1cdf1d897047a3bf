/*
 * Checks that a list of records driven by an infinite scroll view maps scroll indices onto its
 * records, binds rows on a refresh and moves to a record in a fixed time. The fixture takes the
 * view and facade from scrollkit::InfiniteList, but NumberList is the owner whose callbacks bind
 * rows and collect the settled indices. Each test begins after InitScroll with no records, and
 * sets them before it refreshes or moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "ui/kit/lists/ControlPlayListScrollItemBase.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"
#include "ui/kit/lists/ControlPlayListScrollViewBase.h"
#include "ui/kit/scroll/InfiniteListFixture.h"

using namespace engine;
using Tonvale::UI::ControlPlayListScrollItemBase;
using Tonvale::UI::ControlPlayListScrollItemInfoBase;

namespace {

class NumberRow : public ControlPlayListScrollItemInfoBase {
public:
    explicit NumberRow(int number) : number(number) {}
    int number;
};

class NumberRowView : public ControlPlayListScrollItemBase {
public:
    void Setup(const std::shared_ptr<ControlPlayListScrollItemInfoBase>& itemInfoBase, int32_t index) override {
        // Null when the record is missing or of another type, which RowsShown then reports as -1.
        row = std::dynamic_pointer_cast<NumberRow>(itemInfoBase);
        Index = index;
    }
    std::shared_ptr<NumberRow> row;
};

// A record list as the game's lists are written: the owner of its own scroll view.
class NumberList : public Tonvale::UI::ControlPlayListScrollViewBase<NumberRow, NumberRowView>,
                   public Tonvale::UI::IInfiniteScrollAction {
public:
    // The method's name hides the base class's name in this scope, so the return type has to be
    // qualified.
    Tonvale::UI::IInfiniteScrollAction* IInfiniteScrollAction() override { return this; }
    void ScrollTic() override {}
    void InfiniteScrollItemInit(int32_t index) override { SetupItem(index); }
    void InfiniteScrollEnd(int32_t index) override { ends.push_back(index); }
    std::vector<int> ends;
};

std::shared_ptr<std::vector<std::shared_ptr<NumberRow>>> Numbers(int count) {
    auto rows = std::make_shared<std::vector<std::shared_ptr<NumberRow>>>();
    // Numbers are ten times the record index, so a record's content can't be mistaken for its
    // position: record 3 holds 30.
    for (int i = 0; i < count; ++i) rows->push_back(std::make_shared<NumberRow>(i * 10));
    return rows;
}

class PlayListScrollBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        scrollkit::ListShape shape;
        shape.cycle = true;
        shape.movement = ScrollRect::MovementType::Unrestricted;
        scroll = std::make_unique<scrollkit::InfiniteList>(*canvas, shape);
        auto rowTemplate = Build("NumberRowTemplate", [](GameObject& root) {
            root.AddComponent<RectTransform>().SetSizeDelta({300, 100});
            root.AddComponent<NumberRowView>();
        }, canvas);
        rowTemplate->SetActive(false);
        list = &canvas->AddComponent<NumberList>();
        list->ControlInfinitieScrollView = scroll->facade;
        list->ItemTemplate = rowTemplate->GetComponent<NumberRowView>();
        // Comes last, as it needs the facade and the row template assigned above.
        list->InitScroll();
    }
    // The row each scroll index in the viewport shows, from the views themselves.
    std::vector<int> RowsShown(int from, int to) const {
        std::vector<int> shown;
        for (int i = from; i <= to; ++i) {
            auto& view = list->controlScrollItemList[static_cast<size_t>(list->ControlInfinitieScrollView->GetItemIndex(i))];
            // A slot of the ring may still hold another index or no record; either gives -1, which
            // no record has as its number.
            shown.push_back(view->Index == i && view->row ? view->row->number : -1);
        }
        return shown;
    }

    // Declared first, so it is destroyed after the scroll fixture that runs on it.
    TestHost host;
    GameObject* canvas = nullptr;
    std::unique_ptr<scrollkit::InfiniteList> scroll;
    NumberList* list = nullptr;
};

TEST_F(PlayListScrollBaseTest, ScrollIndicesWrapOntoTheRecords) {
    list->SetScrollList(Numbers(4));
    struct Case {
        int scroll;
        int record;
    };
    for (const Case c : {Case{-1, 3}, Case{5, 1}, Case{4, 0}, Case{-8, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.scroll);
        EXPECT_EQ(list->GetInfoIndex(c.scroll), c.record);
    }
    // The list object itself is shown: records added to it appear at the next refresh.
    auto rows = Numbers(2);
    list->SetScrollList(rows);
    rows->push_back(std::make_shared<NumberRow>(99));
    // With the third record 5 wraps to 5 - 3 = 2; with two it would be 1.
    EXPECT_EQ(list->GetInfoIndex(5), 2);
    list->SetScrollList(Numbers(0));
    // An empty list has nothing to wrap onto, so the index comes back unchanged.
    EXPECT_EQ(list->GetInfoIndex(5), 5);
}

TEST_F(PlayListScrollBaseTest, ARefreshBindsTheRowsAroundTheStartAtOnceAndReportsNothing) {
    // A viewport of 500 holds five rows of 100, and ten spare ones make 15.
    EXPECT_EQ(list->controlScrollItemList.size(), 15u);
    EXPECT_TRUE(list->InfoList->empty());
    list->SetScrollList(Numbers(10));
    list->RefreshScroll(2);
    // In the same frame: the band of two items and a half viewport either side, within the records.
    EXPECT_EQ(RowsShown(0, 6), (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
    // From the next frame the cycling list also shows the last rows before the first.
    host.Step();
    // The band reaches 2 + 2.5 = 4.5 items either side of index 2, so from -2 to 6; index -2 wraps
    // to record 8, number 80.
    EXPECT_EQ(RowsShown(-2, 6), (std::vector<int>{80, 90, 0, 10, 20, 30, 40, 50, 60}));
    host.Step(5);
    EXPECT_TRUE(list->ends.empty());
}

TEST_F(PlayListScrollBaseTest, AMoveToARecordTakesAFifthOfASecondWhateverTheDistance) {
    list->SetScrollList(Numbers(10));
    list->RefreshScroll(0);
    host.Step();
    for (int target : {9, 8}) {
        SCOPED_TRACE(target);
        bool done = false;
        // Pointers go in as parameters because the coroutine keeps its own copies, while captures
        // would die with the temporary lambda.
        engine::Run([](NumberList* owner, int to, bool* finished) -> Task<void> {
            co_await owner->SetScrollToIndex(to);
            *finished = true;
        }(list, target, &done));
        EXPECT_NEAR(scroll->view->seqNormalize.Duration(), 0.2, 1e-6);
        const double start = TestHost::Now();
        ASSERT_TRUE(host.StepUntil([&] { return done; }, 60));
        // Completion is only seen at frame ends, hence a tolerance of one and a half frames.
        EXPECT_NEAR(TestHost::Now() - start, 0.2, 1.5 / 60);
        host.Step(2);
        EXPECT_EQ(list->ends.back(), target);
    }

    // Vertical lists: a record to the top edge, in the same time.
    engine::Run(list->SetScrollVerticalNormalize(3));
    EXPECT_NEAR(scroll->view->seqNormalize.Duration(), 0.2, 1e-6);
    host.StepSeconds(0.3);
    EXPECT_NEAR(scroll->view->VerticalNormalizedPosition(), 1.0f - 300.0f / 900.0f, 1e-4f);
}

}  // namespace
