#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiOutline;
}

// A text whose outline glows in and out.
class ControlTextGlow : public engine::Component {
public:
    static constexpr float SPEED = 5.0f;
    static constexpr float MAX_ALPHA = 0.7f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::UiOutline> outline;
};
