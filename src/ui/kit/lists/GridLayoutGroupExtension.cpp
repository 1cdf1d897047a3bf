/*
 * Divides what the spacing leaves of the rectangle among the columns and rows, for example (100 -
 * 2 * 5) / 3 = 30 wide for three columns.
 */
#include "ui/kit/lists/GridLayoutGroupExtension.h"

#include "engine/core/RectTransform.h"

namespace Tonvale::UI {

void GridLayoutGroupExtension::Update() {
    const engine::Rect rect = Rect().Rect();
    const auto columns = static_cast<float>(Column);
    const auto rows = static_cast<float>(Row);
    const engine::Vector2 size{(rect.width - spacing.x * (columns - 1.0f)) / columns,
                               (rect.height - spacing.y * (rows - 1.0f)) / rows};
    // An unchanged size stops here, so the layout is not marked dirty every frame.
    if (size == cellSize) return;
    cellSize = size;
    SetDirty();
}

}  // namespace Tonvale::UI
