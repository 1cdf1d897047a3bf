#include "features/lobby/EventPopupHelper.h"

#include "ui/kit/tutorial/ControlEventPopup.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::UI {

void EventPopupHelper::Open(bool bgOnOff, bool preventTouch) {
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->InitEventPopup(bgOnOff, preventTouch);
}

void EventPopupHelper::Close() {
    if (ControlEventPopup* spotlight = PopupManager::GetEventPopup()) spotlight->CloseEventPopup();
}

}  // namespace Tonvale::UI
