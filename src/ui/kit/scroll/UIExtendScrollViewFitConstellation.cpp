/*
 * Lets a running drag begin anew: OnDrag calls OnBeginDrag when ReDrag is set, which clears it, so
 * one request restarts once.
 */
#include "ui/kit/scroll/UIExtendScrollViewFitConstellation.h"

namespace Tonvale::UI {

void UIExtendScrollViewFitConstellation::OnBeginDrag(engine::PointerEventData& data) {
    ReDrag = false;
    engine::ScrollRect::OnBeginDrag(data);
}

void UIExtendScrollViewFitConstellation::OnDrag(engine::PointerEventData& data) {
    if (ReDrag) OnBeginDrag(data);
    engine::ScrollRect::OnDrag(data);
}

}  // namespace Tonvale::UI
