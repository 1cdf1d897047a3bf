#pragma once

#include <cstdint>

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI::Extend {

// A vertical snapping strip whose page 0 is at the top.
class UIExtendScrollViewFitConstel : public UIExtendScrollViewPaged {
protected:
    float PagePosition() const override { return VerticalNormalizedPosition(); }
    void SetPagePosition(float value) override { SetVerticalNormalizedPosition(value); }
    float PageAt(float position, int32_t pages) const override;
    float PageTarget(int32_t page, int32_t pages) const override;
};

}  // namespace Tonvale::UI::Extend
