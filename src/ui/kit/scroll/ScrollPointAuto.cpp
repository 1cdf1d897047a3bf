/*
 * Shows the page dot whose place in RectPoint equals the strip's index, first from Start and then
 * on its calls. An index without a dot hides them all.
 */
#include "ui/kit/scroll/ScrollPointAuto.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/scroll/UIExtendScrollViewFitAutoMove.h"

namespace Tonvale::UI::Extend {

void ScrollPointAuto::Start() {
    if (!ScrollView) return;
    ScrollView->SetScrollTic(this);
    ScrollTic(ScrollView->index);
}

void ScrollPointAuto::ScrollTic(int32_t index) {
    for (std::size_t i = 0; i < RectPoint.size(); ++i)
        if (RectPoint[i]) RectPoint[i]->GetGameObject().SetActive(static_cast<int32_t>(i) == index);
}

}  // namespace Tonvale::UI::Extend
