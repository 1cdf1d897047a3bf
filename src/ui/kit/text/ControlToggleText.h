#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class GameObject;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

// Shows one of two objects by the state of its toggle (the one on its own object), and plays its clip
// when turned on.
class ControlToggleText : public engine::Component {
public:
    engine::Ref<engine::Toggle> self;
    engine::Ref<engine::GameObject> ObjectOn;
    engine::Ref<engine::GameObject> ObjectOff;
    engine::Ref<engine::Animation> AnimationToggle;  // optional

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
