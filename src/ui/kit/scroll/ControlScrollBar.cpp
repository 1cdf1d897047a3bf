/*
 * Moves a handle along a track from the followed view's normalized position, and turns pointer
 * events on the handle into calls to its owner. Update only reads the view; a drag reaches the
 * list solely through the owner's ActionDrag. Without an owner, pointer events are ignored.
 */
#include "ui/kit/scroll/ControlScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tonvale::UI {

void ControlScrollBar::ScrollBarInit(IScrollbarAction* action) {
    ScrollbarAction = action;
    ScrollControl = true;
}

void ControlScrollBar::SetRound(float radius, engine::ScrollRect& view) {
    IsRoundAnimation = true;
    Radius = radius;
    Scroll = &view;
}

void ControlScrollBar::SetCurve(const std::optional<engine::AnimationCurve>& curve, float radius, engine::ScrollRect& view) {
    IsCurveAnimation = true;
    CurvePosition = curve;
    Radius = radius;
    Scroll = &view;
}

void ControlScrollBar::Update() {
    if (!ScrollControl || !Scroll) return;
    const bool verticalView = Scroll->vertical;
    value = verticalView ? Scroll->VerticalNormalizedPosition() : Scroll->HorizontalNormalizedPosition();
    if (!RectHandle) return;
    const float bounded = engine::MathUtil::Clamp01(value);
    // A curve wins over a round track. Along the axis, position 0.25 on radius 100 gives -50
    // before ValueVelocity. The curve gets the unbounded position, while the place along the track
    // stays within its ends. With neither track only `value` is updated.
    if (IsCurveAnimation && CurvePosition) {
        const float across = CurvePosition->Evaluate(value) * Radius;
        const float along = ValueVelocity * (2.0f * bounded * Radius - Radius);
        RectHandle->SetLocalPosition(verticalView ? engine::Vector3{across, along, 0.0f} : engine::Vector3{along, across, 0.0f});
    } else if (IsRoundAnimation) {
        if (!verticalView) {
            RectHandle->SetLocalPosition({});
            return;
        }
        // Position 0.2 on radius 100 with both factors 1 gives y = 60 and x = 80, a point on the
        // circle.
        const float y = (0.5f - bounded) * 2.0f * Radius * VerticalVelocity;
        // Past the circle (a vertical factor above 1) the handle stays on the axis.
        const float x = HorizonVelocity * std::sqrt(std::max(Radius * Radius - y * y, 0.0f));
        RectHandle->SetLocalPosition({x, y, 0.0f});
    }
}

void ControlScrollBar::OnPointerDown(engine::PointerEventData& data) {
    auto* action = ScrollbarAction.Get();
    if (!action) return;
    pressPosition = data.position;
    action->ActionPointDown();
}

void ControlScrollBar::OnDrag(engine::PointerEventData& data) {
    auto* action = ScrollbarAction.Get();
    if (!action) return;
    // Measured from the press, not from the previous event: 50 units on radius 100 report 0.25.
    // Radius divides here, so it must not be zero.
    const engine::Vector2 moved = data.position - pressPosition;
    const bool verticalView = Scroll && Scroll->vertical;
    float dragged = (verticalView ? moved.y : moved.x) / (2.0f * Radius);
    if (IsCurveAnimation) dragged *= ValueVelocity;
    action->ActionDrag(dragged);
}

void ControlScrollBar::OnPointerUp(engine::PointerEventData&) {
    if (auto* action = ScrollbarAction.Get()) action->ActionPointUp();
}

}  // namespace Tonvale::UI
