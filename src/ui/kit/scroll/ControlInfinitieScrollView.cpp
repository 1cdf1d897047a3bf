/*
 * Forwards an owner's calls to the scroll view and wires the optional handle to its track. Calls
 * without a scroll view do nothing, and the getters then give 0, the same value as for the first
 * item. The scroll view also calls back here: its snap goes through SetTweenNormalize, so that the
 * frame task runner drives the tween.
 */
#include "ui/kit/scroll/ControlInfinitieScrollView.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/scroll/ControlScrollBar.h"

namespace Tonvale::UI::Extend {

void ControlInfinitieScrollView::RefreshScroll(int32_t MaxCount, int32_t index) {
    if (infiniteScrollView) infiniteScrollView->RefreshScroll(MaxCount, index);
}

void ControlInfinitieScrollView::RefreshAllItem() {
    if (infiniteScrollView) infiniteScrollView->RefreshAllItem();
}

void ControlInfinitieScrollView::HideAllItem() {
    if (infiniteScrollView) infiniteScrollView->HideAllItem();
}

void ControlInfinitieScrollView::SetScrollIndex(int32_t index) {
    if (infiniteScrollView) infiniteScrollView->SetIndex(index);
}

engine::Task<void> ControlInfinitieScrollView::SetScrollIndexAsync(int32_t index, bool isDelay, float duration) {
    // The coroutine keeps its own reference, so what it awaits does not depend on the member after
    // a suspension.
    engine::Ref<UIExtendInfiniteScrollView> view = infiniteScrollView;
    if (!view) co_return;
    co_await view->SetIndexAsync(index, isDelay, duration);
}

void ControlInfinitieScrollView::SetTweenNormalize(float normalize) {
    if (!infiniteScrollView) return;
    VodiVoza::LoomTaskExtension::Run(infiniteScrollView->SetTweenNormalized(normalize, 0.1f), VodiVoza::LoomTaskLevel::LEVEL_0);
}

int32_t ControlInfinitieScrollView::GetItemIndex(int32_t index) const {
    return infiniteScrollView ? infiniteScrollView->GetItemIndex(index) : 0;
}

int32_t ControlInfinitieScrollView::GetTicIndex() const { return infiniteScrollView ? infiniteScrollView->ticIndex : 0; }

// The index last settled on, or the start index of the last refresh; GetTicIndex gives the one
// nearest the centre during a move.
int32_t ControlInfinitieScrollView::GetCurrentScrollIndex() const {
    return infiniteScrollView ? infiniteScrollView->lastMainIndex : 0;
}

void ControlInfinitieScrollView::SetScrollControll(bool on) { SetScrollControll(on, on); }

void ControlInfinitieScrollView::SetScrollControll(bool on, bool ticOn) {
    if (!infiniteScrollView) return;
    infiniteScrollView->ScrollControl = on;
    infiniteScrollView->ScrollTicControl = ticOn;
}

void ControlInfinitieScrollView::SetDraging(bool isOn) {
    if (infiniteScrollView) infiniteScrollView->IsDragging = isOn;
}

void ControlInfinitieScrollView::SetAutoSlap(bool isOn) {
    if (infiniteScrollView) infiniteScrollView->IsAutoSlab = isOn;
}

void ControlInfinitieScrollView::InitScrollbar(IScrollbarAction* action) {
    if (!Scrollbar) return;
    Scrollbar->ScrollBarInit(action);
    float radius = Radious;
    // The track is measured once, here: a RectRadious of 400 by 300 gives a radius of 200, and a
    // later resize needs another call. IsRound wins when both track flags are set. Without a
    // scroll view the handle still reports to `action`, but no track is set.
    if (RectRadious) {
        const engine::Rect rect = RectRadious->Rect();
        radius = std::max(rect.width, rect.height) / 2.0f;
    }
    if (!infiniteScrollView) return;
    if (IsRound)
        Scrollbar->SetRound(radius, *infiniteScrollView);
    else if (IsHandleCurve)
        Scrollbar->SetCurve(CurveHanlde, radius, *infiniteScrollView);
}

void ControlInfinitieScrollView::SetScrollbarControl(bool isOn) {
    if (Scrollbar) Scrollbar->SetControl(isOn);
}

}  // namespace Tonvale::UI::Extend
