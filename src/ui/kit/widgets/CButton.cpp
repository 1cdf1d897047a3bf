#include "ui/kit/widgets/CButton.h"

#include "ui/kit/widgets/ButtonManager.h"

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
        if (!ButtonManager::IsContainsPointer(pointerID)) return;
        ButtonManager::ClearPointerID();
    }
    engine::Button::OnPointerClick(data);
}

void CButton::CopyFrom(const engine::Component& original) {
    engine::Button::CopyFrom(original);
    IsCheckDuplication = static_cast<const CButton&>(original).IsCheckDuplication;
}

}  // namespace Tonvale::UI
