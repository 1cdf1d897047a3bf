#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

struct Slot {
    bool used = false;
    bool seen = false;  // saw an event this frame
    PointerEventData data;
};

struct State {
    Slot pointers[Input::kMaxTouches];
    Ref<GameObject> selected;
    bool selecting = false;
    int32_t dragThreshold = 10;
    bool enabled = true;
    struct Scroll {
        Vector2 position;
        Vector2 delta;
    };
    std::vector<Scroll> scrolls;
    std::string typed;
    std::string typedThisFrame;
};

State& S() {
    static State state;
    return state;
}

Slot* SlotFor(int32_t fingerId, bool create) {
    for (Slot& slot : S().pointers)
        if (slot.used && slot.data.pointerId == fingerId) return &slot;
    if (!create) return nullptr;
    for (Slot& slot : S().pointers)
        if (!slot.used) {
            slot = Slot{};
            slot.used = true;
            slot.data.pointerId = fingerId;
            return &slot;
        }
    return nullptr;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

void ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        for (auto& hovered : data.hovered) ExecuteEvents::Execute<IPointerExitHandler>(hovered.Get(), &IPointerExitHandler::OnPointerExit, data);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, &IPointerExitHandler::OnPointerExit, data);
        std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.Get() == t || !h; });
    }
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, &IPointerEnterHandler::OnPointerEnter, data);
        data.hovered.emplace_back(t);
    }
}

void Press(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing elsewhere than the selection clears it; a selectable that takes the press selects itself.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (selectHandler != S().selected.Get()) EventSystem::SetSelectedGameObject(nullptr);
    if (data.pointerEnter.Get() != current) ExitAndEnter(data, current);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, &IPointerDownHandler::OnPointerDown, data);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    double now = Time::UnscaledTimeAsDouble();
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = current;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void Release(PointerEventData& data, GameObject* current) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), &IPointerClickHandler::OnPointerClick, data);
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, &IDropHandler::OnDrop, data);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data);
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers nothing.
    ExitAndEnter(data, nullptr);
}

void Drag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        Vector2 moved = data.pressPosition - data.position;
        float threshold = static_cast<float>(S().dragThreshold);
        if (!data.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, data);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Once a drag starts, the press no longer counts as a click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.pointerDrag) ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), &IDragHandler::OnDrag, data);
}

}  // namespace

void EventSystem::Process() {
    State& s = S();
    s.typedThisFrame.swap(s.typed);
    s.typed.clear();
    if (!s.enabled) {
        s.scrolls.clear();
        return;
    }
    for (Slot& slot : s.pointers) slot.seen = false;
    for (int32_t i = 0; i < Input::TouchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        Slot* slot = SlotFor(touch.fingerId, touch.phase == TouchPhase::Began);
        if (!slot) continue;
        slot->seen = true;
        PointerEventData& data = slot->data;
        data.delta = touch.phase == TouchPhase::Began ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        data.pointerCurrentRaycast = CanvasPass::Raycast(touch.position);
        GameObject* current = data.pointerCurrentRaycast.gameObject;
        switch (touch.phase) {
        case TouchPhase::Began: Press(data, current); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(data, current);
            slot->used = false;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            ExitAndEnter(data, current);
            Drag(data);
            break;
        }
    }
    // A finger that vanished without an end (a reset) is released where it was.
    for (Slot& slot : s.pointers)
        if (slot.used && !slot.seen) {
            Release(slot.data, nullptr);
            slot.used = false;
        }
    for (const auto& scroll : s.scrolls) {
        PointerEventData data;
        data.position = scroll.position;
        data.scrollDelta = scroll.delta;
        data.pointerCurrentRaycast = CanvasPass::Raycast(scroll.position);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, &IScrollHandler::OnScroll, data);
    }
    s.scrolls.clear();
    if (s.selected)
        ExecuteEvents::Execute<IUpdateSelectedHandler>(s.selected.Get(), &IUpdateSelectedHandler::OnUpdateSelected);
}

GameObject* EventSystem::CurrentSelectedGameObject() { return S().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    State& s = S();
    // A select handler that selects again must not recurse.
    if (s.selecting || selected == s.selected.Get()) return;
    s.selecting = true;
    if (GameObject* old = s.selected.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, &IDeselectHandler::OnDeselect);
    s.selected = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, &ISelectHandler::OnSelect);
    s.selecting = false;
}

bool EventSystem::SelectedHoldsInputField() {
    GameObject* selected = S().selected.Get();
    return selected && selected->GetComponent<InputField>() != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) {
    for (const Slot& slot : S().pointers)
        if (slot.used && (pointerId < 0 || slot.data.pointerId == pointerId) && slot.data.pointerEnter) return true;
    return false;
}

const PointerEventData* EventSystem::PointerData(int32_t pointerId) {
    Slot* slot = SlotFor(pointerId, false);
    return slot ? &slot->data : nullptr;
}

int32_t EventSystem::PixelDragThreshold() { return S().dragThreshold; }
void EventSystem::SetPixelDragThreshold(int32_t pixels) { S().dragThreshold = std::max(pixels, 0); }
EventSystem* EventSystem::Current() {
    static EventSystem current;
    return &current;
}

bool EventSystem::Enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool enabled) { S().enabled = enabled; }

void EventSystem::FeedScroll(Vector2 position, Vector2 delta) { S().scrolls.push_back({position, delta}); }
void EventSystem::FeedText(std::string_view utf8) { S().typed.append(utf8); }
const std::string& EventSystem::TypedText() { return S().typedThisFrame; }

void EventSystem::Reset() {
    State& s = S();
    for (Slot& slot : s.pointers) slot = Slot{};
    s.selected = nullptr;
    s.selecting = false;
    s.dragThreshold = 10;
    s.enabled = true;
    s.scrolls.clear();
    s.typed.clear();
    s.typedThisFrame.clear();
}

}  // namespace engine
