/*
 * Scrolls a list of any length with a small ring of item views, to which logical indices map by
 * modulo. InitScroll builds the ring and calls RefreshScroll, which resets the range. From then on
 * Update turns the normalized scroll position into `index`, lays out the views around it and, when
 * no drag or throw is under way, snaps to an item and reports it. Snaps and animated moves run in
 * seqNormalize, throws in seqInertia, and the flags beside them decide who may move the list.
 * Owner callbacks may destroy the list, hence the IsDestroyed checks after them.
 */
#include "ui/kit/scroll/UIExtendInfiniteScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/MathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "frame/util/Log.h"
#include "ui/kit/scroll/ControlInfinitieScrollItem.h"
#include "ui/kit/scroll/ControlInfinitieScrollView.h"

namespace Tonvale::UI::Extend {

namespace {

// i mod count, negative indices raised by whole multiples of count first.
int32_t WrapInfiniteIndex(int32_t i, int32_t count) {
    // The remainder takes the sign of `i` in C++: -1 % 8 is -1, raised to 7, while -8 gives 0
    // directly. `count` must be positive.
    const int32_t rest = i % count;
    return rest < 0 ? rest + count : rest;
}

}  // namespace

// ---- Set-up ----

void UIExtendInfiniteScrollView::InitScroll(ControlInfinitieScrollView& facade, IInfiniteScrollAction* action,
                                            const engine::GameObject& item,
                                            const std::function<void(engine::GameObject&)>& onNewView,
                                            int32_t maxItemCount) {
    controlInfinitieScrollView = &facade;
    scrollAction = action;
    RectItem = engine::RectTransformOf(item);
    IsVelocityInertia = facade.IsVelocityInertia;
    const bool verticalList = IsVerticalList();
    const engine::Rect itemRect = RectItem ? RectItem->Rect() : engine::Rect{};
    itemLenght = verticalList ? itemRect.height : itemRect.width;
    engine::RectTransform* view = Viewport();
    const engine::Rect viewRect = view ? view->Rect() : engine::Rect{};
    viewRectLenght = verticalList ? viewRect.height : viewRect.width;

    // Later calls reuse the ring, so the views and the owner's list of them stay the same even if
    // `item` differs.
    if (ControlItemList.empty()) MakeRing(item, onNewView);

    const float band = viewRectLenght / 2.0f + 2.0f * itemLenght;
    maxDistance = verticalList ? band : -band;
    minDistance = -maxDistance;
    isNotTic = facade.IsNotTicScroll;
    // Must precede RefreshScroll, which reads IsCycle for the content length.
    IsCycle = facade.IsCycle;
    RefreshScroll(maxItemCount, 0);

    if (!view) return;
    if (facade.IsOffsetPadding) {
        view->SetAnchorMin(facade.ViewRectAnchorMin);
        view->SetAnchorMax(facade.ViewRectAnchorMax);
        view->SetOffsetMin({});
        view->SetOffsetMax({});
    }
    // Runs second, so with both flags set these offsets replace the zeros from the padding step.
    if (facade.IsOffsetMinMax) {
        view->SetOffsetMin(facade.ViewOffsetMin);
        view->SetOffsetMax(facade.ViewOffsetMax);
    }
}

void UIExtendInfiniteScrollView::MakeRing(const engine::GameObject& item,
                                          const std::function<void(engine::GameObject&)>& onNewView) {
    if (!content) {
        Log::Error("infinite scroll view {0}: no content to hold the item views", GetGameObject().name);
        return;
    }
    // A viewport of 600 with items of 100 asks for 6 + MaxSpareItemCount views. Items of zero
    // length would never cover it, so there the cap below ends the loop.
    const float covered = viewRectLenght + static_cast<float>(MaxSpareItemCount) * itemLenght;
    int32_t made = 0;
    while (static_cast<float>(made) * itemLenght < covered) {
        // A longer viewport shares views between visible indices rather than leaving the list unusable.
        if (made == MaxRingViewCount) {
            Log::Warning("infinite scroll view {0}: a viewport of {1} needs more than {2} views of {3}; the ring stops at {2}",
                         GetGameObject().name, viewRectLenght, MaxRingViewCount, itemLenght);
            break;
        }
        engine::Ref<engine::GameObject> view = engine::Instantiate(item, &content->GetGameObject());
        view->GetTransform().SetLocalScale(engine::Vector3::One());
        view->GetTransform().SetLocalPosition({});
        // A new view has index 0 by default; left active, PlaceOrBind would take it for one
        // already bound to item 0 and never ask the owner to fill it.
        view->SetActive(false);
        ControlItemList.emplace_back(&view->AddComponent<ControlInfinitieScrollItem>());
        if (onNewView) onNewView(*view);
        view->name = std::to_string(made);
        ++made;
    }
    MaxChildIndex = static_cast<int32_t>(ControlItemList.size());
}

void UIExtendInfiniteScrollView::RefreshScroll(int32_t count, int32_t startIndex) {
    // A count of 0 gives maxIndex -1, on which Update returns at once. Hiding the views forces a
    // rebind, since PlaceOrBind trusts a view's index only while it is active; records that
    // changed under an unchanged index are thus shown anew.
    maxIndex = count - 1;
    HideAllItem();
    const bool verticalList = IsVerticalList();
    // With a viewport of 600 and 11 items of 100, the content is 1600 long and scrolls by 1000,
    // one item length per index. NormalizedTarget and TickIndex rely on that ratio. A cycling list
    // of one item gets 700 instead, so a whole unit of position equals one item.
    startDistance = verticalList ? -0.5f * viewRectLenght : 0.5f * viewRectLenght;
    if (content) {
        content->SetPivot(verticalList ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.5f});
        // Long enough for the first and the last item to reach the centre.
        const float length = IsCycle && maxIndex <= 0 ? viewRectLenght + itemLenght
                                                      : itemLenght * static_cast<float>(maxIndex) + viewRectLenght;
        content->SetSizeWithCurrentAnchors(
            verticalList ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, length);
        content->SetLocalPosition({});
    }
    // Settling on lastMainIndex is not reported, so InfiniteScrollEnd stays silent if the list
    // comes to rest on `startIndex`.
    index = lastMainIndex = startIndex;
    IsAutoSlab = true;
    ScrollControl = ScrollTicControl = true;
}

void UIExtendInfiniteScrollView::HideAllItem() {
    for (const auto& view : ControlItemList)
        if (view) view->GetGameObject().SetActive(false);
}

// ---- Geometry ----

engine::RectTransform* UIExtendInfiniteScrollView::Viewport() const {
    return viewport ? viewport.Get() : engine::RectTransformOf(GetGameObject());
}

float UIExtendInfiniteScrollView::AxisVelocity() const { return IsVerticalList() ? velocity.y : velocity.x; }

void UIExtendInfiniteScrollView::SetAxisVelocity(float value) {
    if (IsVerticalList())
        velocity.y = value;
    else
        velocity.x = value;
}

float UIExtendInfiniteScrollView::ContentLength() const {
    if (!content) return 0.0f;
    const engine::Rect rect = content->Rect();
    return IsVerticalList() ? rect.height : rect.width;
}

// Vertical positions run from 1 at the first item to 0 at the last: with maxIndex 10, index 3 lies
// at 0.7, or at 0.3 in a horizontal list. With one item there is no range to divide by, and a unit
// of position stands for one item.
float UIExtendInfiniteScrollView::NormalizedTarget(int32_t i) const {
    const auto at = static_cast<float>(i);
    if (maxIndex > 0) {
        const auto last = static_cast<float>(maxIndex);
        return IsVerticalList() ? (last - at) / last : at / last;
    }
    return IsVerticalList() ? -at : at;
}

int32_t UIExtendInfiniteScrollView::TickIndex(float position) const {
    if (maxIndex > 0) {
        int32_t rounded = engine::MathUtil::RoundToInt(position * static_cast<float>(maxIndex));
        if (!IsCycle) rounded = std::clamp(rounded, 0, maxIndex);
        return IsVerticalList() ? maxIndex - rounded : rounded;
    }
    const int32_t rounded = engine::MathUtil::RoundToInt(position);
    return IsVerticalList() ? -rounded : rounded;
}

// The item's place relative to the viewport, 0 at the centre. For a vertical viewport of 600 and
// items of 100, content at y = 300 puts item 0 at 0 and item 2 at -200.
float UIExtendInfiniteScrollView::ScrollPosition(int32_t i, engine::Vector3 contentLocal) const {
    const float step = itemLenght * static_cast<float>(i);
    return IsVerticalList() ? contentLocal.y + (startDistance - step) : contentLocal.x + (startDistance + step);
}

// Tests the side of lower indices, which lie at larger y in a vertical list but smaller x in a
// horizontal one; maxDistance changes sign with the direction to match. InsideBandAbove tests the
// opposite side.
bool UIExtendInfiniteScrollView::InsideBandBelow(float position) const {
    return IsVerticalList() ? position <= maxDistance : position >= maxDistance;
}

bool UIExtendInfiniteScrollView::InsideBandAbove(float position) const {
    return IsVerticalList() ? position >= minDistance : position < minDistance;
}

void UIExtendInfiniteScrollView::SetItemLocalPosition(engine::GameObject& view, int32_t i, engine::Vector3 contentLocal) {
    const ControlInfinitieScrollView& facade = *controlInfinitieScrollView;
    const bool verticalList = IsVerticalList();
    const float half = viewRectLenght / 2.0f;
    // In a viewport of 600, place -200 gives 1/6 and the centre gives 0.5. Vertical items further
    // down the list therefore get smaller fractions. viewRectLenght must not be zero.
    const float fraction = (ScrollPosition(i, contentLocal) + half) / viewRectLenght;
    engine::Transform& transform = view.GetTransform();
    if (facade.IsScaleCurve && facade.CurveScale) transform.SetLocalScale(engine::Vector3::One() * facade.CurveScale->Evaluate(fraction));
    const float step = itemLenght * static_cast<float>(i);
    engine::Vector3 position = verticalList ? engine::Vector3{0.0f, startDistance - step, 0.0f}
                                            : engine::Vector3{startDistance + step, 0.0f, 0.0f};
    if (facade.IsPositionCurve && facade.CurvePosition) {
        // A curve value of 0.5 means no displacement: 0.5 * 600 - 300 is 0, and 0.75 gives 150.
        const float offset = facade.CurvePosition->Evaluate(fraction) * viewRectLenght - half;
        (verticalList ? position.x : position.y) += offset;
    }
    transform.SetLocalPosition(position);
}

// ---- Binding and layout ----

int32_t UIExtendInfiniteScrollView::GetItemIndex(int32_t i) const {
    // Also keeps an empty ring from reaching the modulo; callers must still check that the ring
    // has views before using the result as a slot.
    if (MaxChildIndex <= 1) return 0;
    return WrapInfiniteIndex(i, MaxChildIndex);
}

engine::GameObject* UIExtendInfiniteScrollView::GetItem(int32_t i) const {
    if (ControlItemList.empty()) return nullptr;
    const auto& view = ControlItemList[static_cast<std::size_t>(GetItemIndex(i))];
    return view ? &view->GetGameObject() : nullptr;
}

// The owner is called last, when the view is active and carries its new index and place. The call
// may destroy this list, so nothing may touch members after it.
void UIExtendInfiniteScrollView::ItemSetup(int32_t i, engine::Vector3 contentLocal) {
    const auto& view = ControlItemList[static_cast<std::size_t>(GetItemIndex(i))];
    if (!view) return;
    view->GetGameObject().SetActive(true);
    view->Init(i);
    SetItemLocalPosition(view->GetGameObject(), i, contentLocal);
    if (auto* action = scrollAction.Get()) action->InfiniteScrollItemInit(i);
}

// Asks the owner for data only when the slot shows another index or is hidden. A view already
// bound is still placed again every time, because the scale and position curves depend on how far
// the content has moved.
void UIExtendInfiniteScrollView::PlaceOrBind(int32_t i, engine::Vector3 contentLocal) {
    const auto& view = ControlItemList[static_cast<std::size_t>(GetItemIndex(i))];
    if (view && view->GetGameObject().ActiveSelf() && view->index == i)
        SetItemLocalPosition(view->GetGameObject(), i, contentLocal);
    else
        ItemSetup(i, contentLocal);
}

void UIExtendInfiniteScrollView::HideView(int32_t i) {
    const auto& view = ControlItemList[static_cast<std::size_t>(GetItemIndex(i))];
    if (view) view->GetGameObject().SetActive(false);
}

void UIExtendInfiniteScrollView::SlabItem() {
    if (ControlItemList.empty() || !content || !controlInfinitieScrollView) return;
    const engine::Vector3 contentLocal = content->LocalPosition();
    // Half a ring a side: the band always fits in it, except with a capped ring, where the indices
    // nearest the centre keep their views instead of sharing them; it also ends the walks of a cycling
    // list whose items have no length.
    const int32_t belowSteps = (MaxChildIndex + 1) / 2;
    // A ring of 9 gives 5 steps down, `index` included, and 4 up. That spans 9 consecutive
    // indices, so no two of them share a slot.
    const int32_t aboveSteps = MaxChildIndex - belowSteps;
    for (int32_t i = index, steps = 0; (IsCycle || i >= 0) && steps < belowSteps; --i, ++steps) {
        if (!InsideBandBelow(ScrollPosition(i, contentLocal))) break;
        PlaceOrBind(i, contentLocal);
        if (IsDestroyed()) return;
    }
    for (int32_t i = index + 1, steps = 0; (IsCycle || i <= maxIndex) && steps < aboveSteps; ++i, ++steps) {
        if (!InsideBandAbove(ScrollPosition(i, contentLocal))) break;
        PlaceOrBind(i, contentLocal);
        if (IsDestroyed()) return;
    }
}

// Unlike SlabItem, this rebinds views even if their index is unchanged, for records whose content
// changed. The walks stay within 0..maxIndex in a cycling list too.
void UIExtendInfiniteScrollView::RefreshAllItem() {
    if (ControlItemList.empty() || !content || !controlInfinitieScrollView) return;
    const engine::Vector3 contentLocal = content->LocalPosition();
    const int32_t belowSteps = (MaxChildIndex + 1) / 2;
    const int32_t aboveSteps = MaxChildIndex - belowSteps;
    for (int32_t i = std::min(index, maxIndex), steps = 0; i >= 0 && steps < belowSteps; --i, ++steps) {
        if (!InsideBandBelow(ScrollPosition(i, contentLocal))) {
            // The first view beyond the band may still hold old data. Once hidden, it is bound
            // afresh when it comes back into the band.
            HideView(i);
            break;
        }
        ItemSetup(i, contentLocal);
        if (IsDestroyed()) return;
    }
    for (int32_t i = std::max(index + 1, 0), steps = 0; i <= maxIndex && steps < aboveSteps; ++i, ++steps) {
        if (!InsideBandAbove(ScrollPosition(i, contentLocal))) {
            HideView(i);
            break;
        }
        ItemSetup(i, contentLocal);
        if (IsDestroyed()) return;
    }
    if (IsCycle && maxIndex <= 0) IsAutoSlab = true;
}

// ---- Per frame ----

void UIExtendInfiniteScrollView::Update() {
    if (!controlInfinitieScrollView || maxIndex < 0) return;
    // With ScrollTicControl off, currentUpdateIndex keeps its last value and the layout below
    // stays around that index. With ScrollControl off, ticks still go out but nothing is placed or
    // snapped.
    if (ScrollTicControl) {
        const int32_t tick = TickIndex(AxisNormalizedPosition());
        currentUpdateIndex = tick;
        if (!isNotTic && tick != ticIndex) {
            ticIndex = tick;
            if (auto* action = scrollAction.Get()) action->ScrollTic();
            if (IsDestroyed()) return;
        }
    }
    if (!ScrollControl) return;
    index = currentUpdateIndex;
    SlabItem();
    if (IsDestroyed()) return;
    if (!isNotTic && !IsDragging) AutoSlabContent();
}

void UIExtendInfiniteScrollView::AutoSlabContent() {
    const float position = AxisNormalizedPosition();
    const bool atEnd = position <= 0.0f || position >= 1.0f;
    if (!IsVelocityInertia) {
        if (inertia) {
            // The speed is kept from before it is zeroed at an end, so a fast list that hits the
            // end still waits this frame and can snap on a later one.
            velocityValue = AxisVelocity();
            if (atEnd) SetAxisVelocity(0.0f);
            // The engine's own inertia is still running.
            if (std::fabs(velocityValue) > MaxVelocityValue) return;
        }
    } else if (!IsDragging && !isScrollMove && inertia) {
        // OnEndDrag left the release speed here. InertiaVelocity consumes it by setting it to
        // zero, so one release starts one throw; the following frames wait below while
        // velocityStart is set.
        if (std::fabs(velocityValue) > MaxVelocityValue) {
            InertiaVelocity();
            return;
        }
        if (velocityStart) {
            if (IsCycle || !atEnd) return;
            // The throw hit an end of the list: it stops there and the list snaps.
            DropThrow();
        }
        if (seqInertia) seqInertia.Kill();
        seqInertia = engine::Sequence();
    }

    // The request is cleared before the tween is asked for. Left set, it would restart the snap
    // every frame and the list would never come to rest.
    if (IsAutoSlab) {
        isNormalized = true;
        IsAutoSlab = false;
        controlInfinitieScrollView->SetTweenNormalize(NormalizedTarget(index));
    }

    // Only a list at rest on a new index goes on to the report. The comparison comes before the
    // wrapping below, so a cycling list of one item moved on by one still reports 0.
    if (!isNormalized || isScrollMove || seqNormalize.IsActive() || index == lastMainIndex) return;
    // With 5 items, index 5 becomes 0 and -1 becomes 4. The content jumps to the matching place at
    // once, and SlabItem rebinds the views before the frame ends.
    if (index < 0 || index > maxIndex) {
        // How a cycling list stays endless: past the last item it settles on the first, and so on.
        index = maxIndex > 0 ? WrapInfiniteIndex(index, maxIndex + 1) : 0;
        SetIndex(index);
        SlabItem();
        if (IsDestroyed()) return;
    }
    // Stored before the call, so the owner already reads the new index from GetCurrentScrollIndex
    // inside InfiniteScrollEnd.
    lastMainIndex = index;
    if (auto* action = scrollAction.Get()) action->InfiniteScrollEnd(index);
}

void UIExtendInfiniteScrollView::InertiaVelocity() {
    const bool verticalList = IsVerticalList();
    const engine::Vector3 contentLocal = content ? content->LocalPosition() : engine::Vector3{};
    const float half = viewRectLenght / 2.0f;
    const float offset = verticalList ? contentLocal.y - half : -contentLocal.x - half;
    const float scrollable = ContentLength() - viewRectLenght;
    const float speed = velocityValue;
    // The throw covers half the release speed. In a vertical list scrolling by 1000, offset 600
    // and speed 1000 want 1100: without cycling the target is 1000, position 0; a cycling list
    // goes on to position -0.1.
    const float wanted = verticalList ? offset + speed / 2.0f : offset - speed / 2.0f;
    float target = wanted;
    float overshoot = 0.0f;
    if (!IsCycle) {
        if (wanted < 0.0f) {
            target = 0.0f;
            overshoot = wanted;
        } else if (wanted > scrollable) {
            target = scrollable;
            overshoot = wanted - scrollable;
        }
    }
    const float duration = std::min(std::fabs(speed - 2.0f * overshoot) / MaxInertiaDelay, 1.0f);
    // A list no longer than its viewport has nowhere to be thrown.
    float normalized = AxisNormalizedPosition();
    if (scrollable > 0.0f) normalized = verticalList ? 1.0f - target / scrollable : target / scrollable;

    DropThrow();
    velocityStart = true;
    engine::Tween throwTween = engine::tweens::To<float>([this] { return AxisNormalizedPosition(); },
                                                        [this](float value) { SetAxisNormalizedPosition(value); }, normalized,
                                                        duration);
    seqInertia = engine::tweens::NewSequence();
    seqInertia.Insert(0.0f, throwTween);
    seqInertia.InsertCallback(duration, [this] { velocityStart = false; });
    seqInertia.SetTarget(*this);
    // Keeps AutoSlabContent from starting the same throw again on the next frame.
    velocityValue = 0.0f;
}

// velocityStart is otherwise cleared by the callback at the end of the throw. It is reset here as
// well, or AutoSlabContent would go on waiting for a throw that was killed.
void UIExtendInfiniteScrollView::DropThrow() {
    if (seqInertia) seqInertia.Kill();
    seqInertia = engine::Sequence();
    velocityStart = false;
}

// ---- Programmatic moves ----

void UIExtendInfiniteScrollView::SetIndex(int32_t i) {
    // A snap still running from before would carry the list away from the index again.
    seqNormalize.Kill();
    // isNormalized lets the new index be reported as settled, and no snap is requested because the
    // target is exactly on an item. `index` itself changes when Update next reads the position.
    isScrollMove = true;
    isNormalized = true;
    IsAutoSlab = false;
    SetAxisNormalizedPosition(NormalizedTarget(i));
    isScrollMove = false;
}

engine::Task<void> UIExtendInfiniteScrollView::SetIndexAsync(int32_t i, bool isDelay, float duration) {
    engine::Ref<UIExtendInfiniteScrollView> alive(this);
    seqNormalize.Kill();
    IsAutoSlab = false;
    // Stays set across the await, so AutoSlabContent reports none of the items passed on the way.
    isScrollMove = true;
    isNormalized = true;
    const float target = NormalizedTarget(i);
    if (isDelay) {
        // A duration of 0 means a time by distance: from item 2 to item 7 takes 5 * MaxMoveDelay.
        const float seconds = duration == 0.0f ? static_cast<float>(std::abs(lastMainIndex - i)) * MaxMoveDelay : duration;
        co_await SetTweenNormalized(target, seconds);
        if (!alive) co_return;
    } else {
        SetAxisNormalizedPosition(target);
    }
    isScrollMove = false;
}

engine::Task<void> UIExtendInfiniteScrollView::SetNormalizeAsync(int32_t i, float duration) {
    engine::Ref<UIExtendInfiniteScrollView> alive(this);
    IsAutoSlab = false;
    isScrollMove = true;
    isNormalized = true;
    engine::RectTransform* view = Viewport();
    // Works from heights and the vertical position only. With 1000 to scroll and items of 100,
    // index 3 goes to 0.7; content no longer than the viewport is not moved.
    const float scrollable = (content ? content->Rect().height : 0.0f) - (view ? view->Rect().height : 0.0f);
    if (scrollable > 0.0f) {
        const float target = 1.0f - itemLenght * static_cast<float>(i) / scrollable;
        if (duration > 0.0f) {
            co_await SetTweenNormalized(target, duration);
            if (!alive) co_return;
        } else {
            SetVerticalNormalizedPosition(target);
        }
    }
    isScrollMove = false;
}

engine::Task<void> UIExtendInfiniteScrollView::SetTweenNormalized(float normalize, float duration) {
    engine::Ref<UIExtendInfiniteScrollView> alive(this);
    seqNormalize.Kill();
    // Numbers this call, so that after the await it can tell whether a later call has put its own
    // tween in seqNormalize.
    const int32_t generation = ++normalizeGeneration;
    engine::Tween tween = engine::tweens::To<float>([this] { return AxisNormalizedPosition(); },
                                                   [this](float value) { SetAxisNormalizedPosition(value); }, normalize, duration)
                              .SetEase(engine::Ease::Linear)
                              .SetTarget(*this);
    seqNormalize = tween;
    co_await tween.WaitForCompletion();
    if (!alive) co_return;
    // A newer tween that killed this one is the running one now.
    if (generation == normalizeGeneration) seqNormalize = engine::Tween();
    // Lays out the views for the final position without waiting for the next Update.
    SlabItem();
}

void UIExtendInfiniteScrollView::Scroll(float value) {
    DragControlDown();
    if (maxIndex < 0) return;
    // Dividing by the item count makes a step smaller in a longer list: with 10 items it is a
    // tenth of ScrollVelocity * time * value. IsDragging stays set afterwards, so the list does
    // not snap until DragControlUp, or SetDraging(false) on the facade, clears it.
    const float step = ScrollVelocity * engine::Time::DeltaTime() * value / static_cast<float>(maxIndex + 1);
    SetVerticalNormalizedPosition(engine::MathUtil::Clamp01(VerticalNormalizedPosition() + step));
}

// Covers drags, requested snaps and running position tweens. It is not the field isScrollMove,
// which marks programmatic moves only.
bool UIExtendInfiniteScrollView::IsScrollMove() const { return IsDragging || IsAutoSlab || seqNormalize.IsActive(); }

// ---- Drags ----

void UIExtendInfiniteScrollView::OnBeginDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnBeginDrag(data);
    DragControlDown();
}

// Takes the list over from any running snap or throw. Clearing isNormalized holds back the settle
// report until a snap or a programmatic move sets it again.
void UIExtendInfiniteScrollView::DragControlDown() {
    seqNormalize.Kill();
    DropThrow();
    isNormalized = false;
    IsDragging = true;
    IsAutoSlab = false;
}

void UIExtendInfiniteScrollView::OnEndDrag(engine::PointerEventData& data) {
    UIExtendScrollView::OnEndDrag(data);
    DragControlUp();
    if (IsVelocityInertia) {
        // Only the list's own throw moves the content from here.
        velocityValue = AxisVelocity();
        SetAxisVelocity(0.0f);
    }
}

// Only requests the snap; AutoSlabContent starts it once the inertia or the throw has died down.
void UIExtendInfiniteScrollView::DragControlUp() {
    IsDragging = false;
    IsAutoSlab = true;
}

}  // namespace Tonvale::UI::Extend
