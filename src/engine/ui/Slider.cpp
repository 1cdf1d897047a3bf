#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Slider::ClampValue(float input) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float clamped = std::clamp(input, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f)); }

void Slider::Set(float newValue, bool notify) {
    float clamped = ClampValue(newValue);
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    if (!notify) return;
    onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    const auto& other = static_cast<const Slider&>(original);
    direction = other.direction;
    wholeNumbers = other.wholeNumbers;
    minValue = other.minValue;
    maxValue = other.maxValue;
    value = other.value;
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 aMin{0.0f, 0.0f}, aMax{1.0f, 1.0f};
        float& lo = axis == 0 ? aMin.x : aMin.y;
        float& hi = axis == 0 ? aMax.x : aMax.y;
        if (reversed) lo = 1.0f - n;
        else hi = n;
        fill->SetAnchorMin(aMin);
        fill->SetAnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin{0.0f, 0.0f}, aMax{1.0f, 1.0f};
        float at = reversed ? 1.0f - n : n;
        (axis == 0 ? aMin.x : aMin.y) = at;
        (axis == 0 ? aMax.x : aMax.y) = at;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* area = nullptr;
    if (handleRect && handleRect->ParentRect()) area = handleRect->ParentRect();
    else if (fillRect && fillRect->ParentRect()) area = fillRect->ParentRect();
    if (!area) return;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, canvas ? canvas->EventCamera() : nullptr, local))
        return;
    Rect r = area->Rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0.0f) return;
    float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

}  // namespace engine
