#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiOutline;
}

namespace Tonvale::UI {

// Cycles the outline of its text through the colours; a disabled one leaves the outline clear.
class ControlTextOutlineRainbow : public engine::Component {
public:
    static constexpr float HIGHLIGHT_SPEED = 4.0f;

    engine::Ref<engine::UiOutline> OutlineSelf;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Tonvale::UI
