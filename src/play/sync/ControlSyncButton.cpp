/*
 * Passes a pointer press straight on as OnTap, ignoring its data.
 */
#include "play/sync/ControlSyncButton.h"

namespace Tonvale::UI {

void ControlSyncButton::OnPointerDown(engine::PointerEventData& /*data*/) { OnTap.Invoke(); }

}  // namespace Tonvale::UI
