#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/kit/scroll/IScrollTic.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI::Extend {

class UIExtendScrollViewFitAutoMove;

// The page dots of an auto-moving strip: only the dot of the page shown is visible.
class ScrollPointAuto : public engine::Component, public IScrollTic {
public:
    // One dot a page.
    std::vector<engine::Ref<engine::RectTransform>> RectPoint;
    engine::Ref<UIExtendScrollViewFitAutoMove> ScrollView;

    void ScrollTic(int32_t index) override;

protected:
    // Registers as the strip's listener and shows the dot of its page.
    void Start() override;
};

}  // namespace Tonvale::UI::Extend
