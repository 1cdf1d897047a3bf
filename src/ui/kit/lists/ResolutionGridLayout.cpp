#include "ui/kit/lists/ResolutionGridLayout.h"

#include <cstdint>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/util/Log.h"

namespace Tonvale::UI {

namespace {

// Cells counted as the layout counts them: one step of cell and spacing at a time while more than a
// cell is left, so a length of exactly two cells and a spacing counts one.
int32_t ResolutionCellCount(float length, float cell, float spacing) {
    int32_t count = 0;
    while (length > cell) {
        length -= cell + spacing;
        ++count;
    }
    return count;
}

float ResolutionPadding(float length, float cell, float spacing, int32_t count) {
    const auto cells = static_cast<float>(count);
    const float used = cell * cells + (count < 1 ? 0.0f : spacing * (cells - 1.0f));
    return static_cast<float>(engine::MathUtil::TruncateToInt32(length - used) / 2);
}

}  // namespace

void ResolutionGridLayout::SetResolutionGrid() {
    auto* grid = GetGameObject().GetComponent<engine::GridLayoutGroup>();
    const engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!grid || !rect) return;
    const bool across = grid->startAxis == engine::GridLayoutGroup::Axis::Horizontal;
    const float length = across ? rect->Rect().width : rect->Rect().height;
    const float cell = across ? grid->cellSize.x : grid->cellSize.y;
    const float spacing = across ? grid->spacing.x : grid->spacing.y;
    if (cell + spacing <= 0.0f) {
        Log::Warning("grid {0}: cells of {1} with spacing {2} never fill it; left as it is", GetGameObject().name, cell, spacing);
        return;
    }
    const int32_t count = ResolutionCellCount(length, cell, spacing);
    grid->constraintCount = count;
    const float padding = ResolutionPadding(length, cell, spacing, count);
    if (across)
        grid->padding.left = grid->padding.right = padding;
    else
        grid->padding.top = grid->padding.bottom = padding;
    grid->SetDirty();
}

}  // namespace Tonvale::UI
