#pragma once

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI::Extend {

// The lab's horizontal snapping strip; it snaps as the big-page strip does.
class UIExtendScrollViewFitZuzuLab : public UIExtendScrollViewPaged {
protected:
    float PagePosition() const override { return HorizontalNormalizedPosition(); }
    void SetPagePosition(float value) override { SetHorizontalNormalizedPosition(value); }
};

}  // namespace Tonvale::UI::Extend
