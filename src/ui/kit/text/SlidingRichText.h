#pragma once

#include "ui/kit/text/CRichText.h"
#include "ui/kit/text/Marquee.h"

namespace Tonvale {

// A rich-text title that scrolls MoveSpeed units a frame while it is too wide for its box.
class SlidingRichText : public MarqueeText<UI::CRichText> {
public:
    float MoveSpeed = 1.0f;

protected:
    float StepSize() const override { return MoveSpeed; }
};

}  // namespace Tonvale
