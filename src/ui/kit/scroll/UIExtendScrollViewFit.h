#pragma once

#include <cstdint>

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI::Extend {

// A paged strip, vertical or horizontal (vertical first), that snaps to the nearest page after a drag.
class UIExtendScrollViewFit : public UIExtendScrollViewPaged {
public:
    // Active pages - 1.
    int32_t itemCount = 0;

protected:
    bool HasPageAxis() const override { return vertical || horizontal; }
    float PagePosition() const override { return AxisNormalizedPosition(); }
    void SetPagePosition(float value) override { SetAxisNormalizedPosition(value); }
    void PagesCounted(int32_t pages) override { itemCount = pages - 1; }
};

}  // namespace Tonvale::UI::Extend
