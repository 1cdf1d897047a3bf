#pragma once

#include "features/settings/ControlPanelSettingBase.h"

namespace Tonvale::UI {

// The sticker panel of the play customisation; its editor comes later. Until then it opens and saves
// nothing.
class ControlStickerSetting : public ControlPanelSettingBase {
public:
    // Each frame while shown: the edited sticker follows the drag frame.
    void StickerImageUpdate() {}
};

}  // namespace Tonvale::UI
