#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {


// ---- Selectable -----------------------------------------------------------------------------------

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetGameObject().GetComponent<Graphic>();
    ApplyState();
}

void Selectable::OnDisable() {
    pressed = hovered = false;
    ApplyState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!value && selected) EventSystem::SetSelectedGameObject(nullptr);
    ApplyState();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* node = &GetGameObject(); node; node = node->Parent()) {
        auto* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* target = targetGraphic.Get();
    if (!target || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    target->SetTint({std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)});
}

void Selectable::CopyFrom(const Component& original) {
    const auto& other = static_cast<const Selectable&>(original);
    interactable = other.interactable;
    colors = other.colors;
    transition = other.transition;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    Select();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
    ApplyState();
}

void Selectable::OnSelect() {
    selected = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    selected = false;
    ApplyState();
}

// ---- Button ---------------------------------------------------------------------------------------

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!clickOnPointerDown) Press();
}

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (clickOnPointerDown) Press();
}

// ---- Toggle ---------------------------------------------------------------------------------------

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    if (!value && group && IsActiveAndEnabled() && !group->CanTurnOff(*this)) return;
    isOn = value;
    if (group && isOn && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->GetGameObject().SetActive(isOn);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group.Get() == value) return;
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(*this);
    group = value;
    if (value && IsActiveAndEnabled()) {
        value->RegisterToggle(*this);
        if (isOn) value->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group.Get()) {
        g->RegisterToggle(*this);
        if (isOn) g->NotifyToggleOn(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
}

void Toggle::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    isOn = static_cast<const Toggle&>(original).isOn;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const auto& t : toggles)
        if (t.Get() == &toggle) return;
    toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // The others go off without the group's refusal: one is on. Listeners may change the group.
    const std::vector<Ref<Toggle>> others = toggles;
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (const auto& t : others)
        if (t && t.Get() != &toggle && t->IsOn()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = allow;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (const auto& t : toggles)
        if (t && t->IsOn()) result.push_back(t.Get());
    return result;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (const auto& t : std::vector<Ref<Toggle>>(toggles))
        if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = allow;
}

bool ToggleGroup::CanTurnOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    return std::any_of(toggles.begin(), toggles.end(), [&](const Ref<Toggle>& t) { return t && t.Get() != &toggle && t->IsOn(); });
}

void ToggleGroup::Start() {
    // Several toggles built on: keep the first.
    for (const auto& t : toggles)
        if (t && t->IsOn()) {
            NotifyToggleOn(*t, false);
            break;
        }
}

}  // namespace engine
