#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Image;
class Sprite;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

// Shows the on or off sprite of its toggle, and plays its clip when turned on.
class ControlToggleButton : public engine::Component {
public:
    engine::Ref<engine::Toggle> self;
    engine::Ref<engine::Image> ImageToggle;
    std::shared_ptr<engine::Sprite> SpriteOn;
    std::shared_ptr<engine::Sprite> SpriteOff;
    engine::Ref<engine::Animation> AnimationToggle;  // optional

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
