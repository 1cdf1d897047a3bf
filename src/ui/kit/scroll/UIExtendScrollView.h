#pragma once

#include <cstdint>

#include "engine/ui/ScrollRect.h"

namespace Tonvale::UI {

// The engine's scroll view, which hands a drag that runs across its axes to the views around it: a
// vertical list inside a horizontal strip lets a sideways swipe move the strip.
class UIExtendScrollView : public engine::ScrollRect {
public:
    // The current drag belongs to the ancestors.
    bool routeToParent = false;

    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    // The content's active children: the pages or items of the views built on this one.
    int32_t ActiveContentChildCount() const;
    // The normalized position along the view's axis: the vertical one when it scrolls vertically,
    // else the horizontal one.
    float AxisNormalizedPosition() const { return vertical ? VerticalNormalizedPosition() : HorizontalNormalizedPosition(); }
    void SetAxisNormalizedPosition(float value) {
        if (vertical)
            SetVerticalNormalizedPosition(value);
        else
            SetHorizontalNormalizedPosition(value);
    }

private:
    // Calls `action` on every handler of kind T on every ancestor, from the parent up to the root.
    template <class T, class Action>
    void DoForParents(Action action);
};

}  // namespace Tonvale::UI
