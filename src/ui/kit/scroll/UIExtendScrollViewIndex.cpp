/*
 * Works out the current item every frame from where the content is, by normalized position in a
 * vertical view and by distance over pitch in a horizontal one.
 */
#include "ui/kit/scroll/UIExtendScrollViewIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Tonvale::UI::Extend {

int32_t UIExtendScrollViewIndex::getChildCount() const {
    return ActiveContentChildCount();
}

void UIExtendScrollViewIndex::SetIndexPivot(float defalutDistance, float itemDistance) {
    // Update divides by the pitch, so a horizontal view needs one other than 0.
    IndexDistance = defalutDistance;
    ItemDistance = itemDistance;
}

void UIExtendScrollViewIndex::SetPositionIndex(int32_t target) {
    StopMovement();
    if (!content) return;
    const engine::Vector3 now = content->LocalPosition();
    // Later items lie to the right, so the content moves left: pitch 200 and target 3 give x =
    // -600.
    content->SetLocalPosition({-ItemDistance * static_cast<float>(target), now.y, 0.0f});
}

void UIExtendScrollViewIndex::OnBeginDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnBeginDrag(data);
    isDragging = true;
}

void UIExtendScrollViewIndex::OnEndDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnEndDrag(data);
    isDragging = false;
}

void UIExtendScrollViewIndex::Update() {
    itemCount = getChildCount() - 1;
    // Without active items the last index stays.
    if (itemCount < 0) return;
    if (vertical) {
        const float at = VerticalNormalizedPosition() * static_cast<float>(itemCount);
        index = std::clamp(engine::MathUtil::RoundToInt(at), 0, itemCount);
    } else if (horizontal && content) {
        const float offset = std::fabs(content->LocalPosition().x - IndexDistance);
        // A started pitch counts in full: offset 250 at pitch 200 is 1.25, so index 2.
        index = engine::MathUtil::CeilToInt(offset / ItemDistance);
    }
}

}  // namespace Tonvale::UI::Extend
