/*
 * Hides a grid item by dropping its main rectangle at once and shows it with a tween back to y 0.
 * An inactive slot ignores HideSlot and leaves isHide unset, so a following ShowSlot does nothing.
 */
#include "ui/kit/lists/ControlGridItemBase.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

void ControlGridItemBase::HideSlot() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    isHide = true;
    if (RectMain) RectMain->SetLocalPosition({0.0f, HidePositionY, 0.0f});
}

void ControlGridItemBase::ShowSlot() {
    if (!isHide) return;
    isHide = false;
    if (RectMain) engine::tweens::LocalMoveY(*RectMain, 0.0f, MoveDuration);
}

void ControlGridItemBase::CopyFrom(const engine::Component& original) {
    ItemSize = static_cast<const ControlGridItemBase&>(original).ItemSize;
}
