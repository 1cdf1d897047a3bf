#pragma once

#include "engine/ui/ScrollRect.h"

namespace Tonvale::UI {

// A plain scroll view whose drag can start again from where the content now is: the owner sets
// `ReDrag` after moving the content itself, and the next drag event takes the pointer and the content
// as they are as its new origin.
class UIExtendScrollViewFitConstellation : public engine::ScrollRect {
public:
    bool ReDrag = false;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
};

}  // namespace Tonvale::UI
