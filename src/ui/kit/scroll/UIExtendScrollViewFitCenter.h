#pragma once

#include "ui/kit/scroll/UIExtendScrollViewPaged.h"

namespace Tonvale::UI::Extend {

// A snapping strip read through one position: the vertical one for a vertical view, else the horizontal one.
class UIExtendScrollViewFitCenter : public UIExtendScrollViewPaged {
public:
    float NormalizedPosition() const { return AxisNormalizedPosition(); }
    void SetNormalizedPosition(float value) { SetAxisNormalizedPosition(value); }
    using engine::ScrollRect::SetNormalizedPosition;

protected:
    float PagePosition() const override { return NormalizedPosition(); }
    void SetPagePosition(float value) override { SetNormalizedPosition(value); }
};

}  // namespace Tonvale::UI::Extend
