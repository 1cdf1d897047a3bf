#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "ui/kit/scroll/IInfiniteScrollAction.h"
#include "ui/kit/scroll/UIExtendScrollView.h"
#include "ui/kit/widgets/ListenerRef.h"

class ControlInfinitieScrollItem;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI::Extend {

class ControlInfinitieScrollView;

// The picker-style recycling list: a fixed ring of views, made once from an item template, shows any
// number of logical indices. The index nearest the centre of the viewport is the current one; the list
// snaps to it when a drag ends, can throw the content with its own inertia, can cycle without end, and
// tells its owner through IInfiniteScrollAction. Owners reach it through ControlInfinitieScrollView.
//
// Geometry: the viewport's pivot is its centre and the content is its direct child; a vertical list
// runs from its top (normalized position 1 shows index 0), a horizontal one from its left.
class UIExtendInfiniteScrollView : public UIExtendScrollView {
public:
    // Seconds per index of distance of an animated jump.
    static constexpr float MaxMoveDelay = 0.07f;
    // Item lengths beyond the viewport that the ring covers.
    static constexpr int32_t MaxSpareItemCount = 10;
    // Release speed above which inertia runs before the snap.
    static constexpr float MaxVelocityValue = 300.0f;
    // Divisor of an own throw's duration.
    static constexpr float MaxInertiaDelay = 2000.0f;
    // The most views a ring holds; enough for a viewport of 90 item lengths.
    static constexpr int32_t MaxRingViewCount = 100;

    // Set-up: measures the template and the viewport, makes the ring when it is still empty (each new
    // view goes to `onNewView`), fixes the layout band and resets the list to `maxItemCount` items.
    void InitScroll(ControlInfinitieScrollView& facade, IInfiniteScrollAction* action, const engine::GameObject& item,
                    const std::function<void(engine::GameObject&)>& onNewView, int32_t maxItemCount);
    // Back to `count` items with `index` current and a snap requested; views are laid out from the next
    // frame, or at once by RefreshAllItem.
    void RefreshScroll(int32_t count, int32_t index);
    // Binds and places every index in the band around the current one again.
    void RefreshAllItem();
    void HideAllItem();

    // Jumps to `index` at once.
    void SetIndex(int32_t index);
    // Moves to `index`, tweened when `isDelay` (over `duration`, or 0.07 s per index of distance when it
    // is 0), at once otherwise.
    engine::Task<void> SetIndexAsync(int32_t index, bool isDelay, float duration);
    // Vertical lists: puts item `index` at the top edge, tweened when `duration` > 0. A list no longer
    // than its viewport stays where it is.
    engine::Task<void> SetNormalizeAsync(int32_t index, float duration);
    // Tweens the position along the axis to `normalize` (linear), ending any position tween before it.
    engine::Task<void> SetTweenNormalized(float normalize, float duration);
    // Vertical lists, for keys or the wheel: moves by `value` at ScrollVelocity as a drag that the owner
    // ends with DragControlUp.
    void Scroll(float value);
    // The drag begin and end handling without the scroll view's own.
    void DragControlDown();
    void DragControlUp();

    // A drag, a requested snap or a position tween is under way.
    bool IsScrollMove() const;
    // The view object of a logical index; null before the ring exists.
    engine::GameObject* GetItem(int32_t index) const;
    // The ring slot of a logical index: indices i and i + the ring size share a view.
    int32_t GetItemIndex(int32_t index) const;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // ---- State ----
    // Set by InitScroll; nothing happens per frame before.
    engine::Ref<ControlInfinitieScrollView> controlInfinitieScrollView;
    ListenerRef<IInfiniteScrollAction> scrollAction;
    // The ring, in creation order.
    std::vector<engine::Ref<ControlInfinitieScrollItem>> ControlItemList;
    int32_t MaxChildIndex = 0;
    engine::Ref<engine::RectTransform> RectItem;
    float itemLenght = 0.0f;
    float viewRectLenght = 0.0f;
    float startDistance = 0.0f;
    // The layout band around the viewport's centre.
    float maxDistance = 0.0f;
    float minDistance = 0.0f;
    // Logical items - 1; -1 when empty.
    int32_t maxIndex = -1;
    int32_t index = 0;
    int32_t ticIndex = 0;
    int32_t currentUpdateIndex = -1;
    int32_t lastMainIndex = 0;
    bool IsCycle = false;
    bool isNotTic = false;
    bool IsVelocityInertia = false;
    bool IsDragging = false;
    // A snap to `index` is requested.
    bool IsAutoSlab = false;
    // A snap or programmatic move happened and a settle report is due.
    bool isNormalized = false;
    // A programmatic move is running.
    bool isScrollMove = false;
    // Layout and settle on; tick computation on.
    bool ScrollControl = true;
    bool ScrollTicControl = true;
    // Release speed along the axis, for the own throw.
    float velocityValue = 0.0f;
    bool velocityStart = false;
    engine::Tween seqNormalize;
    engine::Sequence seqInertia;
    float ScrollVelocity = 12.0f;

protected:
    void Update() override;

private:
    bool IsVerticalList() const { return vertical; }
    engine::RectTransform* Viewport() const;
    float AxisVelocity() const;
    void SetAxisVelocity(float value);
    float ContentLength() const;
    void MakeRing(const engine::GameObject& item, const std::function<void(engine::GameObject&)>& onNewView);
    // The normalized position that centres index i.
    float NormalizedTarget(int32_t i) const;
    int32_t TickIndex(float position) const;
    // Index i's offset from the viewport's centre along the axis, for the content at `contentLocal`.
    float ScrollPosition(int32_t i, engine::Vector3 contentLocal) const;
    bool InsideBandBelow(float position) const;
    bool InsideBandAbove(float position) const;
    void SetItemLocalPosition(engine::GameObject& view, int32_t i, engine::Vector3 contentLocal);
    void ItemSetup(int32_t i, engine::Vector3 contentLocal);
    // Places index i's view, binding it first unless it already shows i.
    void PlaceOrBind(int32_t i, engine::Vector3 contentLocal);
    void HideView(int32_t i);
    void SlabItem();
    void AutoSlabContent();
    void InertiaVelocity();
    void DropThrow();

    // Counts the position tweens, so that a tween's task clears only its own.
    int32_t normalizeGeneration = 0;
};

}  // namespace Tonvale::UI::Extend
