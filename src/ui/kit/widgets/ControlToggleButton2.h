#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

// Shows one of two rects by the state of its toggle.
class ControlToggleButton2 : public engine::Component {
public:
    engine::Ref<engine::Toggle> self;
    engine::Ref<engine::RectTransform> RectOn;
    engine::Ref<engine::RectTransform> RectOff;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
