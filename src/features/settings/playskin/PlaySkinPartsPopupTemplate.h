#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupPlaySkinPartsSetting;

// The parts popup: its own preview field, the slot column, the parts list with the detail, presets and
// save, the back button, the show/hide-all buttons and the touch blocker.
void BuildPopupPlaySkinPartsSetting(engine::GameObject& root, PopupPlaySkinPartsSetting& popup);

}  // namespace Tonvale::UI
