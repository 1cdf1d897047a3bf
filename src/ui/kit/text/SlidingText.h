#pragma once

#include "engine/ui/Text.h"
#include "ui/kit/text/Marquee.h"

namespace Tonvale {

// A legacy-text title that scrolls one unit a frame while it is too wide for its box.
class SlidingText : public MarqueeText<engine::Text> {
protected:
    float StepSize() const override { return 1.0f; }
};

}  // namespace Tonvale
