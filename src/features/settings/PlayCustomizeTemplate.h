#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupPlayCustomize;

// The play-customise popup: the preview field over the whole screen, the panel base on the right
// with its three tabs and panels, the back button, the tutorial and the touch blocker.
void BuildPopupPlayCustomize(engine::GameObject& root, PopupPlayCustomize& popup);

}  // namespace Tonvale::UI
