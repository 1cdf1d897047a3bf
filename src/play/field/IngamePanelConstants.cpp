/*
 * Reads the PanelVertical setting on each call and keeps no copy, so edge and height follow its
 * current value.
 */
#include "play/field/IngamePanelConstants.h"

#include "frame/settings/UserConfigs.h"

namespace Tonvale::UI {

int32_t IngamePanelConstants::PanelEdge() {
    return UserConfigs::PanelVertical.Value() ? PanelVerticalEdge : PanelDefaultEdge;
}

int32_t IngamePanelConstants::VisualHeight() {
    return UserConfigs::PanelVertical.Value() ? MaxVisualHeightVertical : MaxVisualHeightDefualt;
}

}  // namespace Tonvale::UI
