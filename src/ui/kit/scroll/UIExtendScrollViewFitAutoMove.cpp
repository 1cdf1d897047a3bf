/*
 * Adds a self-advancing phase to the snapping strip. SnapToPage counts delayTime up while it snaps
 * as usual, then hands its frames to MoveScroll until OnBeginDrag sets the count back to zero.
 */
#include "ui/kit/scroll/UIExtendScrollViewFitAutoMove.h"

#include <algorithm>

#include "engine/base/MathUtil.h"
#include "engine/core/Time.h"

namespace Tonvale::UI::Extend {

void UIExtendScrollViewFitAutoMove::OnBeginDrag(engine::PointerEventData& data) {
    delayTime = 0.0f;
    UIExtendScrollViewFit::OnBeginDrag(data);
}

void UIExtendScrollViewFitAutoMove::OnEndDrag(engine::PointerEventData& data) {
    UIExtendScrollViewFit::OnEndDrag(data);
    if (auto* tic = ScrollTic.Get()) tic->ScrollTic(index);
}

void UIExtendScrollViewFitAutoMove::SnapToPage() {
    if (delayTime >= MaxDelayTime) {
        MoveScroll();
        return;
    }
    UIExtendScrollViewFit::SnapToPage();
    // The wait counts on during a drag too; a single page never moves.
    if (getChildCount() >= 2) {
        // Held at zero so that the first MoveScroll frame drops below it and takes a step without
        // a second wait.
        WaitTime = 0.0f;
        delayTime += engine::Time::DeltaTime();
    }
}

void UIExtendScrollViewFitAutoMove::MoveScroll() {
    WaitTime -= engine::Time::DeltaTime();
    if (WaitTime < 0.0f) {
        WaitTime = MaxDelayTime;
        ShowIndex = index + VectorIndex;
        // With itemCount 3, a step of 1 from page 3 gives 4, which wraps to 0.
        if (ShowIndex < 0 || ShowIndex > itemCount) ShowIndex = 0;
    }
    if (HasPageAxis()) {
        const float target = itemCount > 0 ? static_cast<float>(ShowIndex) / static_cast<float>(itemCount) : 0.0f;
        SetPagePosition(EaseStep(PagePosition(), target));
        const float shown = PagePosition() * static_cast<float>(itemCount);
        // The page follows the position on screen, so it changes about halfway through a move.
        index = std::clamp(engine::MathUtil::RoundToInt(shown), 0, std::max(itemCount, 0));
    }
    if (auto* tic = ScrollTic.Get()) tic->ScrollTic(index);
}

}  // namespace Tonvale::UI::Extend
