#pragma once

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class AnimationController;

namespace Tonvale::UI {

class ControlIngamePanel;
class PopupPlayCustomize;

// The play-customise popup: the preview field over the whole screen, the panel base on the right
// with its three tabs and panels, the back button, the tutorial and the touch blocker.
void BuildPopupPlayCustomize(engine::GameObject& root, PopupPlayCustomize& popup);
// The preview field stretched over `root`: the play field's containers and its part loader, as the
// customise popup shows it; the other screens with a living preview build theirs with it too.
ControlIngamePanel& BuildPlayFieldPreview(engine::GameObject& root);
// An animated group on `object`: a canvas-group fade per clip name, played forward to show and backward
// to hide; the first clip is current.
::AnimationController& BuildFadeGroup(engine::GameObject& object, const std::vector<std::string_view>& clips);

}  // namespace Tonvale::UI
