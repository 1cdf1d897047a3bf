/*
 * Turns pointer enter and exit events into the panel's press count, which never drops below zero.
 */
#include "play/field/ControlTouchPanelTest.h"

namespace Tonvale::UI {

void ControlTouchPanelTest::OnPointerEnter(engine::PointerEventData& data) {
    if (data.eligibleForClick) TouchOn();
}

void ControlTouchPanelTest::OnPointerExit(engine::PointerEventData&) { TouchOff(); }

}  // namespace Tonvale::UI
