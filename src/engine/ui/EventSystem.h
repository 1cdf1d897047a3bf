#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Vector.h"
#include "engine/ui/CanvasPass.h"

namespace engine {

// One pointer's state as the event system routes it: where it is, what it pressed, what it drags.
struct PointerEventData {
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    double clickTime = 0.0;
    int32_t clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object whose down handler took the press
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Handlers: a component implements the ones it wants. Each is called on the nearest object up the
// hierarchy from the hit that has a handler of that kind.
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
// Called every frame on the selected object: input fields take typed text and keys here.
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected() = 0; };

namespace ExecuteEvents {

// Every enabled handler of the kind on `target` (active objects only). True when there was one.
template <class Handler, class... Args>
bool Execute(GameObject* target, void (Handler::*method)(Args&...), Args&... args) {
    if (!target || !target->ActiveInHierarchy()) return false;
    // Handlers may add or destroy components: collect first, call those still alive.
    Ref<Component> found[8];
    int count = 0;
    for (const auto& component : target->Components()) {
        if (count == 8) break;
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) found[count++] = component.get();
    }
    World::CallbackScope scope;
    for (int i = 0; i < count; ++i)
        if (Component* c = found[i].Get()) (dynamic_cast<Handler*>(c)->*method)(args...);
    return count > 0;
}

// The nearest object from `root` up that has an enabled handler of the kind.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* node = root; node; node = node->Parent()) {
        if (!node->ActiveInHierarchy()) continue;
        for (const auto& component : node->Components())
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return node;
    }
    return nullptr;
}

// Executes on the nearest handler from `root` up; that object, or null.
template <class Handler, class... Args>
GameObject* ExecuteHierarchy(GameObject* root, void (Handler::*method)(Args&...), Args&... args) {
    GameObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute<Handler>(handler, method, args...);
    return handler;
}

// For a handler that takes an event and passes it on: the nearest handler above `self`'s object.
template <class Handler, class... Args>
GameObject* ForwardToParent(const Component& self, void (Handler::*method)(Args&...), Args&... args) {
    return ExecuteHierarchy<Handler>(self.GetGameObject().Parent(), method, args...);
}

}  // namespace ExecuteEvents

// Routes touches (the mouse is finger 0), the wheel and typed text to the topmost raycast target
// under them, and keeps the selected object. The host runs Process once a frame after its events.
class EventSystem {
public:
    // The engine's one event system; its operations are static, so this is only its handle.
    static EventSystem* Current();

    static void Process();

    static GameObject* CurrentSelectedGameObject();
    // Sends deselect to the old object and select to the new one.
    static void SetSelectedGameObject(GameObject* selected);
    // Whether the selected object has an input field, which takes the keyboard.
    static bool SelectedHoldsInputField();
    // Whether the pointer (any pointer when negative) is over a raycast target.
    static bool IsPointerOverGameObject(int32_t pointerId = -1);
    static const PointerEventData* PointerData(int32_t pointerId);

    // Movement in pixels before a press becomes a drag.
    static int32_t PixelDragThreshold();
    static void SetPixelDragThreshold(int32_t pixels);
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Hosts: the wheel at a screen point (y positive scrolls up) and typed text, for this frame.
    static void FeedScroll(Vector2 position, Vector2 delta);
    static void FeedText(std::string_view utf8);
    // Text typed this frame; input fields read it while selected.
    static const std::string& TypedText();

    static void Reset();
};

}  // namespace engine
