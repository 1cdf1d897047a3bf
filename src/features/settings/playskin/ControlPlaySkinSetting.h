#pragma once

#include "features/settings/ControlPanelSettingBase.h"

namespace Tonvale::UI {

// The play-skin panel of the play customisation; its editor comes later. Until then it opens and
// saves nothing.
class ControlPlaySkinSetting : public ControlPanelSettingBase {};

}  // namespace Tonvale::UI
