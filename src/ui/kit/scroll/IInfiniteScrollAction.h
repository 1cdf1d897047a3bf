#pragma once

#include <cstdint>

namespace Tonvale::UI {

// The owner of an infinite scroll view: it binds its records to the recycled views.
class IInfiniteScrollAction {
public:
    virtual ~IInfiniteScrollAction() = default;
    // The index nearest the centre changed; read it with GetTicIndex(). In a cycling list, or with one
    // item, it may lie outside 0..count - 1.
    virtual void ScrollTic() = 0;
    // A view now shows logical `index` (outside 0..count - 1 in a cycling list) and must show its record.
    virtual void InfiniteScrollItemInit(int32_t index) = 0;
    // The list has settled on `index`, always within 0..count - 1.
    virtual void InfiniteScrollEnd(int32_t index) = 0;
};

// The owner of a scroll bar handle: presses, drags and releases of the handle.
class IScrollbarAction {
public:
    virtual ~IScrollbarAction() = default;
    virtual void ActionPointDown() = 0;
    virtual void ActionPointUp() = 0;
    // The drag so far, in track lengths.
    virtual void ActionDrag(float value) = 0;
};

}  // namespace Tonvale::UI
