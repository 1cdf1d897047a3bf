/*
 * Maps the position to a page when a drag ends, and that page back to a position on the frames
 * between drags. PageAt and PageTarget must stay inverse to each other, or the strip would settle
 * on another page than the one picked.
 */
#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

#include <algorithm>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI::Extend {

int32_t UIExtendScrollViewPaged::getChildCount() const {
    return ActiveContentChildCount();
}

void UIExtendScrollViewPaged::OnBeginDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnBeginDrag(data);
    // Set for a drag routed to the ancestors too, so snapping pauses then as well.
    isDragging = true;
}

void UIExtendScrollViewPaged::OnEndDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnEndDrag(data);
    isDragging = false;
    const int32_t pages = getChildCount();
    PagesCounted(pages);
    if (pages == 0 || !HasPageAxis()) return;
    index = ClampPage(PageAt(PagePosition(), pages), pages);
}

void UIExtendScrollViewPaged::SnapToPage() {
    const int32_t pages = getChildCount();
    PagesCounted(pages);
    if (isDragging || pages == 0 || !HasPageAxis()) return;
    // With 5 pages and index 2 the target is 0.5, so 0.6 becomes 0.58.
    SetPagePosition(EaseStep(PagePosition(), PageTarget(index, pages)));
}

float UIExtendScrollViewPaged::PageAt(float position, int32_t pages) const {
    return position * static_cast<float>(pages - 1);
}

float UIExtendScrollViewPaged::PageTarget(int32_t page, int32_t pages) const {
    // Avoids dividing by zero.
    if (pages == 1) return 0.0f;
    return static_cast<float>(page) / static_cast<float>(pages - 1);
}

int32_t UIExtendScrollViewPaged::ClampPage(float value, int32_t pages) {
    // std::clamp needs an upper bound not below 0, even without pages.
    return std::clamp(engine::MathUtil::RoundToInt(value), 0, std::max(pages - 1, 0));
}

}  // namespace Tonvale::UI::Extend
