/*
 * Caches the LaneLight setting on waking; later changes do not reach it.
 */
#include "play/field/view/ControlIngameNotePanelLaneBase.h"

#include "frame/settings/UserConfigs.h"

namespace Tonvale::UI {

void ControlIngameNotePanelLaneBase::Awake() { panelLight = UserConfigs::LaneLight.Value(); }

}  // namespace Tonvale::UI
