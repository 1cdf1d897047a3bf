/*
 * Filters clicks through ButtonManager's shared list: a press enters its pointer id, and a click
 * passes to the engine's button only if that id is still listed.
 */
#include "ui/kit/widgets/CButton.h"

#include "ui/kit/widgets/ButtonManager.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void CButton::OnPointerDown(engine::PointerEventData& data) {
    if (IsCheckDuplication) {
        pointerID = data.pointerId;
        if (!ButtonManager::IsContainsPointer(pointerID)) ButtonManager::AddPointerID(pointerID);
    }
    engine::Button::OnPointerDown(data);
}

void CButton::OnPointerClick(engine::PointerEventData& data) {
    if (IsCheckDuplication) {
        // With pointers 1 and 2 down on two buttons, the first click empties the list, so the
        // second no longer finds its id and is dropped.
        if (!ButtonManager::IsContainsPointer(pointerID)) return;
        ButtonManager::ClearPointerID();
    }
    engine::Button::OnPointerClick(data);
}

engine::Observable<engine::Unit> CButton::OnClickAsObservable() {
    engine::Ref<CButton> self(this);
    return engine::Observable<engine::Unit>([self](engine::Observer<engine::Unit> observer) {
        // The button may be gone by the time someone subscribes.
        if (!self) return engine::Subscription();
        return ListenTo(*self, self->onClick, [observer] { observer.OnNext(engine::Unit{}); });
    });
}

void CButton::CopyFrom(const engine::Component& original) {
    engine::Button::CopyFrom(original);
    IsCheckDuplication = static_cast<const CButton&>(original).IsCheckDuplication;
}

bool CButton::ClickIfShown(engine::Button* button) {
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) return false;
    // Invokes the listeners directly, so the pointer list is neither checked nor emptied.
    button->onClick.Invoke();
    return true;
}

}  // namespace Tonvale::UI
