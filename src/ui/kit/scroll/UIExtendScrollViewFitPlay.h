#pragma once

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Sonvaro::UI::Extend {

// A vertical snapping strip whose page 0 is at the bottom.
class UIExtendScrollViewFitPlay : public Tonvale::UI::Extend::UIExtendScrollViewPaged {
protected:
    float PagePosition() const override { return VerticalNormalizedPosition(); }
    void SetPagePosition(float value) override { SetVerticalNormalizedPosition(value); }
};

}  // namespace Sonvaro::UI::Extend
