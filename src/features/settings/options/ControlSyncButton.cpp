/*
 * Raises OnTap at the press itself, before the release.
 */
#include "features/settings/options/ControlSyncButton.h"

namespace Tonvale::UI {

void ControlSyncButton::OnPointerDown(engine::PointerEventData& /*data*/) { OnTap.Invoke(); }

}  // namespace Tonvale::UI
