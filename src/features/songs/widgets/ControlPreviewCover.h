#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

// A cover tile whose owner fills its parts: the cover, its icon, the selected mark and the button.
class ControlPreviewCover : public engine::Component {
public:
    engine::Ref<engine::RawImage> RawImageCover;
    engine::Ref<engine::Image> ImageCoverIcon;
    engine::Ref<engine::GameObject> ImageSelected;
    engine::Ref<engine::Button> ButtonSelf;
};

}  // namespace Tonvale::UI
