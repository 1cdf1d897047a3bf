/*
 * Packs items of different widths into a growing row of reusable parents. SetUp turns a sample
 * item into the cell count and size that MakeParent gives to new parents, so it has to run before
 * the first AddItem; parents already made keep their old size. AddItem fills the parent at
 * currentParentIndex and moves forward when the item does not fit, without going back to gaps left
 * earlier.
 */
#include "ui/kit/lists/ControlGridLayoutList.h"

#include <cstdlib>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/lists/ControlGridItemBase.h"
#include "ui/kit/lists/ControlGridParent.h"

namespace Tonvale::UI {

namespace {

// Cells of `cell` with `spacing` between them that fit in `length`: the quotient truncated.
int32_t GridCellsAcross(float length, float cell, float spacing) {
    // Each cell is counted with one spacing: length 500, cell 100 and spacing 10 give 500 / 110 =
    // 4.5, so 4 cells.
    return std::abs(engine::MathUtil::TruncateToInt32(length / (cell + spacing)));
}

// The length of `cells` cells with spacing between them.
float GridSpan(float cell, float spacing, int32_t cells) {
    // Four cells of 100 with spacing 10 span 400 + 3 * 10 = 430; a single cell has no gap.
    const auto count = static_cast<float>(cells);
    return cell * count + (cells < 2 ? 0.0f : spacing * (count - 1.0f));
}

// Half the leftover, as whole units.
float GridCentringPadding(float length, float used) { return static_cast<float>(engine::MathUtil::TruncateToInt32(length - used) / 2); }

}  // namespace

void ControlGridLayoutList::SetUp(const ControlGridItemBase& item) {
    const engine::RectTransform* itemRect = engine::RectTransformOf(item.GetGameObject());
    if (!ScrollView || !ScrollView->content || !itemRect) return;
    const engine::Rect contentRect = ScrollView->content->Rect();
    const engine::Rect sampleRect = itemRect->Rect();
    const engine::Vector2 spacing =
        ParentTemplate && ParentTemplate->GridLayoutGroup ? ParentTemplate->GridLayoutGroup->spacing : engine::Vector2{};
    // Horizontal is tested first and wins when both directions are enabled.
    if (ScrollView->horizontal) {
        // Parents side by side, each a column.
        const int32_t cells = GridCellsAcross(contentRect.height, sampleRect.height, spacing.y);
        parentSize = {itemRect->SizeDelta().x, GridSpan(sampleRect.height, spacing.y, cells)};
        parentMaxItemSize = cells;
        if (ContentLayout) {
            // Both sides get the same whole number: 500 - 430 leaves 70, so 35 each. The padding
            // is written directly, so the layout has to be marked dirty afterwards.
            ContentLayout->padding.top = ContentLayout->padding.bottom = GridCentringPadding(contentRect.height, parentSize.y);
            ContentLayout->SetDirty();
        }
    } else if (ScrollView->vertical) {
        // Parents stacked, each a row.
        const int32_t cells = GridCellsAcross(contentRect.width, sampleRect.width, spacing.x);
        parentSize = {GridSpan(sampleRect.width, spacing.x, cells), itemRect->SizeDelta().y};
        parentMaxItemSize = cells;
        if (ContentLayout) {
            ContentLayout->padding.left = ContentLayout->padding.right = GridCentringPadding(contentRect.width, parentSize.x);
            ContentLayout->SetDirty();
        }
    }
}

bool ControlGridLayoutList::CurrentParentHasRoom(int32_t cells) const {
    // The index can lie past the end, on an empty list or after NextParentIndex; answering false
    // sends AddItem on to find or make a parent.
    if (currentParentIndex < 0 || currentParentIndex >= static_cast<int32_t>(ControlGridParentList.size())) return false;
    const auto& parent = ControlGridParentList[static_cast<std::size_t>(currentParentIndex)];
    // With Size 4 and items of 2 and 1 cells, one cell is free: another single fits, a double does
    // not.
    return parent && parent->Size - parent->GetItemsSize() >= cells;
}

ControlGridParent* ControlGridLayoutList::MakeParent() {
    if (!ParentTemplate || !ContentLayout) return nullptr;
    engine::Ref<engine::GameObject> object =
        engine::Instantiate(ParentTemplate->GetGameObject(), &ContentLayout->GetGameObject());
    auto* parent = object->GetComponent<ControlGridParent>();
    if (!parent) return nullptr;
    if (engine::RectTransform* rect = engine::RectTransformOf(*object)) rect->SetSizeDelta(parentSize);
    parent->SetUp(parentMaxItemSize);
    ControlGridParentList.emplace_back(parent);
    return parent;
}

void ControlGridLayoutList::AddItem(ControlGridItemBase& item) {
    if (!CurrentParentHasRoom(item.ItemSize)) {
        // A kept parent further on is reused before a new one is made. With three parents and the
        // index at 3, 4 < 3 fails, so a fourth is made and the index set to 3, its position.
        if (currentParentIndex + 1 < static_cast<int32_t>(ControlGridParentList.size()) && currentParentIndex >= 0) {
            ++currentParentIndex;
        } else {
            // Without a template or a content layout the item is left untouched and no error is
            // reported.
            if (!MakeParent()) return;
            currentParentIndex = static_cast<int32_t>(ControlGridParentList.size()) - 1;
        }
    }
    ControlGridParent* parent = ControlGridParentList[static_cast<std::size_t>(currentParentIndex)].Get();
    if (!parent) return;
    // A reused parent was hidden by ResetParent.
    parent->GetGameObject().SetActive(true);
    parent->AddItem(item);
    if (item.ItemSize < 2 || !BlankTemplate) return;
    // Blanks follow their item at once so that its cells stay together: an item of 3 gets 2
    // blanks.
    for (int32_t i = 1; i < item.ItemSize; ++i) parent->AddBlink(*BlankTemplate);
}

void ControlGridLayoutList::ResetGridLayout() {
    for (const auto& parent : ControlGridParentList)
        if (parent) parent->ResetParent();
    currentParentIndex = 0;
}

void ControlGridLayoutList::ResetScrollPostion() {
    if (!ScrollView) return;
    if (ScrollView->vertical) ScrollView->SetVerticalNormalizedPosition(1.0f);
    if (ScrollView->horizontal) ScrollView->SetHorizontalNormalizedPosition(0.0f);
}

}  // namespace Tonvale::UI
