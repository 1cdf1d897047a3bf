#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Distances within this many units are the same place for the normalized position.
constexpr float kPlaceTolerance = 0.01f;

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0.0f ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) return viewport.Get();
    return RectTransformOf(GetGameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    if (!view) return;
    // The bounds follow from the geometry alone.
    if (boundsVersion == Transform::GeometryVersion() && boundsView == view && boundsContent == content.Get()) return;
    boundsVersion = Transform::GeometryVersion();
    boundsView = view;
    boundsContent = content.Get();
    Rect v = view->Rect();
    viewBounds = {{v.x, v.y}, {v.x + v.width, v.y + v.height}};
    if (!content) {
        contentBounds = {};
        return;
    }
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Affine toView = LocalToWorld(*view).Inverse();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        Vector3 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    Vector2 excess = viewBounds.Size() - size;
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0.0f) {
            At(centre, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewBounds.Size(), axis);
        }
    contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds.min, hi = contentBounds.max;
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        float maxOffset = viewBounds.max.x - hi.x, minOffset = viewBounds.min.x - lo.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        float maxOffset = viewBounds.max.y - hi.y, minOffset = viewBounds.min.y - lo.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    Vector2 now = content->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = ViewRect();
    if (!view) return false;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    if (!LocalCursor(data, pointerStartLocalCursor)) return;
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!LocalCursor(data, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition + (local - pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds.Size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel up moves the content down, towards its top.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling = true;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging && dt > 0.0f && (offset.x != 0.0f || offset.y != 0.0f || velocity.x != 0.0f || velocity.y != 0.0f)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
                float speed = At(velocity, axis);
                float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
                float now = At(content->AnchoredPosition(), axis);
                At(position, axis) = SmoothDamp(now, now + At(offset, axis), speed, smoothTime, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity, axis) = speed;
            } else if (inertia) {
                At(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, axis)) < 1.0f) At(velocity, axis) = 0.0f;
                At(position, axis) += At(velocity, axis) * dt;
            } else {
                At(velocity, axis) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        Vector2 newVelocity = (content->AnchoredPosition() - prevPosition) * (1.0f / dt);
        float t = std::min(dt * 10.0f, 1.0f);
        velocity = velocity + (newVelocity - velocity) * t;
    }
    if (!hasPrev || viewBounds != prevViewBounds || contentBounds != prevContentBounds || content->AnchoredPosition() != prevPosition) {
        if (hasPrev) Notify();
        prevViewBounds = viewBounds;
        prevContentBounds = contentBounds;
        prevPosition = content->AnchoredPosition();
        hasPrev = true;
    }
    scrolling = false;
}

void ScrollRect::OnDisable() {
    dragging = false;
    scrolling = false;
    velocity = {};
}

void ScrollRect::Notify() {
    onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::NormalizedAxis(int axis) const {
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    float contentSize = At(contentBounds.Size(), axis), viewSize = At(viewBounds.Size(), axis);
    float contentMin = At(contentBounds.min, axis), viewMin = At(viewBounds.min, axis);
    // A content no taller than its view has one place; it reads 1 only when it truly stands below the
    // view's bottom, not for the float error of a layout that lines the two up.
    if (contentSize <= viewSize) return viewMin > contentMin + kPlaceTolerance ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    float hidden = At(contentBounds.Size(), axis) - At(viewBounds.Size(), axis);
    float wantedMin = At(viewBounds.min, axis) - value * hidden;
    float shift = wantedMin - At(contentBounds.min, axis);
    if (std::fabs(shift) > kPlaceTolerance) {
        Vector2 position = content->AnchoredPosition();
        At(position, axis) += shift;
        content->SetAnchoredPosition(position);
    }
    At(velocity, axis) = 0.0f;
    UpdateBounds();
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

}  // namespace engine
