#pragma once

#include "features/settings/ControlPanelSettingBase.h"

namespace Tonvale::UI {

// The detail panel of the play customisation; its settings come later. Until then it opens, saves
// nothing and applies nothing to the preview.
class ControlPanelDetailSetting : public ControlPanelSettingBase {
public:
    // Each frame: the geometry sliders onto the preview.
    void PanelUpdate() {}
};

}  // namespace Tonvale::UI
