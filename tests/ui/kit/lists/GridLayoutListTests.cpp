/*
 * Checks how lists of slots are arranged in grids whose cell counts or sizes come from the space
 * available. The main list measures a sample slot, then puts items one by one into parents of a
 * fixed number of cells, filling up wide items with blanks and reusing parents after a reset.
 * Separate tests cover the slide of a slot being hidden and shown, a grid that derives its column
 * or row count from its size, and one that derives its cell size from given counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/Tween.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/lists/ControlGridItemBase.h"
#include "ui/kit/lists/ControlGridLayoutList.h"
#include "ui/kit/lists/ControlGridParent.h"
#include "ui/kit/lists/GridLayoutGroupExtension.h"
#include "ui/kit/lists/ResolutionGridLayout.h"

using namespace engine;
using Tonvale::UI::ControlGridLayoutList;
using Tonvale::UI::ControlGridParent;

namespace {

// A horizontal trade-shop grid: a 700-high content of columns, 200-high slots with 20 between them.
class GridLayoutListTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &uikit::MakeCanvas();
        auto& viewObject = uikit::MakeRect(*canvas, "Grid", {}, {1000, 700});
        auto& scroll = viewObject.AddComponent<ScrollRect>();
        // With vertical scrolling off, the list counts cells along the content's height of 700; a
        // test below swaps the directions to have the width measured.
        scroll.vertical = false;
        auto& content = uikit::MakeRect(viewObject, "Content", {}, {1000, 700});
        scroll.content = &uikit::RectOf(content);
        grid = &viewObject.AddComponent<ControlGridLayoutList>();
        grid->ScrollView = &scroll;
        grid->ContentLayout = &content.AddComponent<HorizontalLayoutGroup>();
        auto parentTemplate = Build("GridParent", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& layout = root.AddComponent<GridLayoutGroup>();
            layout.cellSize = {200, 200};
            layout.spacing = {20, 20};
            // A parent is one column whose row count is set by the list once it has measured a
            // slot.
            layout.constraint = GridLayoutGroup::Constraint::FixedRowCount;
            root.AddComponent<ControlGridParent>().GridLayoutGroup = &layout;
        }, canvas);
        // Templates live on the canvas too, so they are switched off to keep them from showing
        // beside their copies.
        parentTemplate->SetActive(false);
        grid->ParentTemplate = parentTemplate->GetComponent<ControlGridParent>();
        grid->BlankTemplate = Build("Blank", [](GameObject& root) { root.AddComponent<RectTransform>(); }, canvas);
        grid->BlankTemplate->SetActive(false);
    }
    ControlGridItemBase& MakeSlot(int cells) {
        // A wide slot also covers the gaps between its cells: 2 cells are 420 wide and 3 are 640.
        auto& slot = uikit::MakeRect(*canvas, "Slot" + std::to_string(slots.size()), {}, {200.0f * cells + 20.0f * (cells - 1), 200});
        auto& item = slot.AddComponent<ControlGridItemBase>();
        item.ItemSize = cells;
        slots.push_back(&item);
        return item;
    }
    // The sizes of the items of each parent in use, and its blanks in use.
    std::vector<std::string> Layout() const {
        // Each entry reads as item sizes, a slash and the blanks in use: "11/0" is two items of
        // one cell without blanks, "2/1" one item of two cells with one blank.
        std::vector<std::string> parents;
        for (const auto& parent : grid->ControlGridParentList) {
            // Parents no longer needed stay in the list, switched off, to be reused.
            if (!parent->GetGameObject().ActiveSelf()) continue;
            std::string cells;
            for (const auto& item : parent->ControlItemList) cells += std::to_string(item->ItemSize);
            parents.push_back(cells + "/" + std::to_string(parent->BlankIndex));
        }
        return parents;
    }

    TestHost host;
    GameObject* canvas = nullptr;
    ControlGridLayoutList* grid = nullptr;
    std::vector<ControlGridItemBase*> slots;
};

TEST_F(GridLayoutListTest, ASampleSlotFixesTheCellsAParentAndCentresTheColumns) {
    // Three cells take 3 * 200 + 2 * 20 = 640 of the 700, and the remaining 60 is split into 30
    // above and 30 below.
    grid->SetUp(MakeSlot(1));
    EXPECT_EQ(grid->parentMaxItemSize, 3);  // 700 / 220 = 3.18
    EXPECT_FLOAT_EQ(grid->parentSize.x, 200);
    EXPECT_FLOAT_EQ(grid->parentSize.y, 640);
    EXPECT_FLOAT_EQ(grid->ContentLayout->padding.top, 30);
    EXPECT_FLOAT_EQ(grid->ContentLayout->padding.bottom, 30);

    // Stacked rows measure widths instead.
    grid->ScrollView->horizontal = false;
    grid->ScrollView->vertical = true;
    // Now 1000 / 220 = 4.5 gives four cells, which take 4 * 200 + 3 * 20 = 860 and leave 70 on
    // either side.
    grid->SetUp(MakeSlot(1));
    EXPECT_EQ(grid->parentMaxItemSize, 4);  // 1000 / 220
    EXPECT_FLOAT_EQ(grid->parentSize.x, 860);
    EXPECT_FLOAT_EQ(grid->ContentLayout->padding.left, 70);
}

TEST_F(GridLayoutListTest, ItemsNeverSplitAcrossParentsAndWideOnesTakeBlankCells) {
    grid->SetUp(MakeSlot(1));
    // Drops the sample slot, so that the indices used below match the five sizes being added.
    slots.clear();
    // With three cells a parent, the two 1s leave one cell free, the 2 opens a second parent and
    // takes one blank, the 3 opens a third with two blanks, and the last 1 opens a fourth.
    for (int cells : {1, 1, 2, 3, 1}) grid->AddItem(MakeSlot(cells));
    // The 2 does not fit beside two 1s: the first parent keeps an empty cell.
    EXPECT_EQ(Layout(), (std::vector<std::string>{"11/0", "2/1", "3/2", "1/0"}));
    ASSERT_EQ(grid->ControlGridParentList.size(), 4u);
    auto& first = *grid->ControlGridParentList[0];
    EXPECT_EQ(first.Size, 3);
    EXPECT_EQ(first.GridLayoutGroup->constraintCount, 3);
    // The parent keeps the full height of three cells although it holds just two items, so the
    // columns stay aligned.
    EXPECT_FLOAT_EQ(uikit::RectOf(first.GetGameObject()).SizeDelta().y, 640);
    EXPECT_EQ(slots[0]->GetGameObject().Parent(), &first.GetGameObject());
    EXPECT_EQ(grid->ControlGridParentList[2]->GetGameObject().ChildCount(), 3);  // the 3 and its 2 blanks

    // A refill reuses the same parents in order; the ones not needed stay hidden.
    std::vector<ControlGridParent*> before;
    // Remembers the objects themselves, so that reuse can be told from equal-looking new parents.
    for (const auto& parent : grid->ControlGridParentList) before.push_back(parent.Get());
    grid->ResetGridLayout();
    EXPECT_TRUE(Layout().empty());
    EXPECT_FALSE(slots[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(grid->currentParentIndex, 0);
    // The order is now 3 then 2. They can't share three cells, so they land in the first two
    // parents and the other two stay hidden.
    grid->AddItem(*slots[3]);
    grid->AddItem(*slots[2]);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"3/2", "2/1"}));
    EXPECT_EQ(grid->ControlGridParentList.size(), 4u);
    EXPECT_EQ(grid->ControlGridParentList[0].Get(), before[0]);
    EXPECT_EQ(grid->ControlGridParentList[1].Get(), before[1]);
    // The second parent's blank is the one it kept.
    EXPECT_EQ(before[1]->BlankList.size(), 1u);
    // This parent held two 1s and no blanks before, so both blanks were made for the 3.
    EXPECT_EQ(before[0]->BlankList.size(), 2u);

    // NextParentIndex starts a new parent for the next item.
    grid->NextParentIndex();
    grid->AddItem(*slots[0]);
    EXPECT_EQ(Layout(), (std::vector<std::string>{"3/2", "2/1", "1/0"}));
}

TEST_F(GridLayoutListTest, ASlotHidesOnlyWhileActiveAndSlidesBackWhenShown) {
    auto& slot = MakeSlot(1);
    auto& main = uikit::MakeRect(slot.GetGameObject(), "Main", {}, {200, 200});
    slot.RectMain = &uikit::RectOf(main);
    slot.ShowSlot();  // never hidden: nothing
    EXPECT_FALSE(TweenManager::IsTweening(*slot.RectMain));

    // Hiding moves RectMain down by 1500 at once; the object itself stays active.
    slot.HideSlot();
    EXPECT_TRUE(slot.isHide);
    EXPECT_FLOAT_EQ(slot.RectMain->LocalPosition().y, -1500);
    slot.ShowSlot();
    // The flag is cleared as soon as the slide back starts, not when it ends.
    EXPECT_FALSE(slot.isHide);
    // At 0.15 seconds the slide must still be under way, and after 0.35 in total it must have
    // arrived, which bounds its duration from both sides.
    host.StepSeconds(0.15);
    EXPECT_GT(slot.RectMain->LocalPosition().y, -1500);
    EXPECT_LT(slot.RectMain->LocalPosition().y, 0);
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(slot.RectMain->LocalPosition().y, 0);

    slot.GetGameObject().SetActive(false);
    // A slot that is already inactive ignores the request: neither its flag nor its position
    // changes.
    slot.HideSlot();
    EXPECT_FALSE(slot.isHide);
    EXPECT_FLOAT_EQ(slot.RectMain->LocalPosition().y, 0);
}

TEST(ResolutionGridLayoutTest, CountsTheCellsThatFitStrictlyAndCentresThem) {
    struct Case {
        float width;
        int columns;
        float padding;
    };
    // 300-wide cells, 20 apart; exactly two cells and a spacing still counts one.
    const Case cases[] = {{1000, 3, 30}, {620, 1, 160}, {621, 2, 0}, {300, 0, 150}, {250, 0, 125}};
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto& gridObject = uikit::MakeRect(canvas, "Grid", {}, {c.width, 400});
        auto& layout = gridObject.AddComponent<GridLayoutGroup>();
        layout.cellSize = {300, 300};
        layout.spacing = {20, 20};
        gridObject.AddComponent<Tonvale::UI::ResolutionGridLayout>();
        // The component works out its columns by itself during a frame, without being called.
        host.Step();
        EXPECT_EQ(layout.constraintCount, c.columns);
        EXPECT_FLOAT_EQ(layout.padding.left, c.padding);
        EXPECT_FLOAT_EQ(layout.padding.right, c.padding);
        // Removes the grid at once, so the next width starts on a canvas without it.
        DestroyImmediate(&gridObject);
    }

    // Along the height for a vertical start axis.
    auto& column = uikit::MakeRect(canvas, "Column", {}, {300, 1000});
    auto& layout = column.AddComponent<GridLayoutGroup>();
    layout.startAxis = GridLayoutGroup::Axis::Vertical;
    layout.cellSize = {300, 300};
    layout.spacing = {20, 20};
    // Called directly this time, with no frame in between. The width of 300 would count no cell,
    // so a count of 3 shows that the height of 1000 was measured.
    column.AddComponent<Tonvale::UI::ResolutionGridLayout>().SetResolutionGrid();
    EXPECT_EQ(layout.constraintCount, 3);
    EXPECT_FLOAT_EQ(layout.padding.top, 30);
}

TEST(GridLayoutGroupExtensionTest, ItsCellsFillItsRectangle) {
    TestHost host;
    GameObject& canvas = uikit::MakeCanvas();
    auto& gridObject = uikit::MakeRect(canvas, "Grid", {}, {640, 300});
    auto& grid = gridObject.AddComponent<Tonvale::UI::GridLayoutGroupExtension>();
    // The counts are given and the cell size follows: (640 - 2 * 20) / 3 = 200 wide and (300 - 10)
    // / 2 = 145 high.
    grid.Column = 3;
    grid.Row = 2;
    grid.spacing = {20, 10};
    host.Step();
    EXPECT_FLOAT_EQ(grid.cellSize.x, 200);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 145);
    // A later resize is picked up on the next frame: (340 - 40) / 3 = 100.
    uikit::RectOf(gridObject).SetSizeDelta({340, 300});
    host.Step();
    EXPECT_FLOAT_EQ(grid.cellSize.x, 100);
}

}  // namespace
