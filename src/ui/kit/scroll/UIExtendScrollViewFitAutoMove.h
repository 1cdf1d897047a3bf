#pragma once

#include <cstdint>

#include "ui/kit/scroll/IScrollTic.h"
#include "ui/kit/scroll/UIExtendScrollViewFit.h"
#include "ui/kit/widgets/ListenerRef.h"

namespace Tonvale::UI::Extend {

// A snapping strip that advances by itself: 6 s after the last drag began (or after it was made) it
// moves on by `VectorIndex` pages every 6 s, wrapping to the first page, until the next drag.
class UIExtendScrollViewFitAutoMove : public UIExtendScrollViewFit {
public:
    static constexpr float MaxDelayTime = 6.0f;

    // Told the page on every drag end and on every frame of the automatic advance.
    ListenerRef<IScrollTic> ScrollTic;
    // Seconds since the last drag began.
    float delayTime = 0.0f;
    // Seconds to the next automatic step.
    float WaitTime = 0.0f;
    // The page being moved to.
    int32_t ShowIndex = 0;
    // Pages per step.
    int32_t VectorIndex = 1;

    void SetScrollTic(IScrollTic* tic) { ScrollTic = tic; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void SnapToPage() override;
    // One frame of the automatic advance.
    virtual void MoveScroll();
};

}  // namespace Tonvale::UI::Extend
