#pragma once

#include <cstdint>

#include "ui/kit/scroll/UIExtendScrollView.h"

namespace Tonvale::UI::Extend {

// What the snapping scroll views share: the pages are the content's active children; a drag end picks
// the page from the position, and every frame outside a drag the position moves 20 % of the way to that
// page (per frame, so it never quite arrives). Each member says which position it reads and how a
// position maps to a page and back.
class UIExtendScrollViewPaged : public UIExtendScrollView {
public:
    // The page to show; owners read and write it directly.
    int32_t index = 0;
    bool isDragging = false;

    // The number of active pages.
    int32_t getChildCount() const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    void Update() override { SnapToPage(); }
    // The per-frame ease towards `index`.
    virtual void SnapToPage();

    // Whether the view has a position to snap; false for a view that scrolls in neither direction.
    virtual bool HasPageAxis() const { return true; }
    virtual float PagePosition() const = 0;
    virtual void SetPagePosition(float value) = 0;
    // The unrounded page at a position, for `pages` active pages.
    virtual float PageAt(float position, int32_t pages) const;
    // The position that shows `page`.
    virtual float PageTarget(int32_t page, int32_t pages) const;
    // Called with the page count at every drag end and every frame.
    virtual void PagesCounted(int32_t /*pages*/) {}

    // round(value), halves to even, within 0..pages - 1.
    static int32_t ClampPage(float value, int32_t pages);
    // The position 20 % of the way from `position` to `target`.
    static float EaseStep(float position, float target) { return position + (target - position) * 0.2f; }
};

}  // namespace Tonvale::UI::Extend
