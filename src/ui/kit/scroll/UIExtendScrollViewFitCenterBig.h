#pragma once

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI::Extend {

// A horizontal snapping strip of big pages.
class UIExtendScrollViewFitCenterBig : public UIExtendScrollViewPaged {
protected:
    float PagePosition() const override { return HorizontalNormalizedPosition(); }
    void SetPagePosition(float value) override { SetHorizontalNormalizedPosition(value); }
};

}  // namespace Tonvale::UI::Extend
