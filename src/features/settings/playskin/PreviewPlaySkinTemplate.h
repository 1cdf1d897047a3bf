#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlPreviewPlaySkin;

// The play-skin preview on a host screen's object: the image that shows the rendered texture, the
// spinner, and the preview's own canvas with the preview field and the camera that renders it.
void BuildControlPreviewPlaySkin(engine::GameObject& root, ControlPreviewPlaySkin& preview);

}  // namespace Tonvale::UI
