#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// A clock face whose circle and hands turn at every fixed step.
class ControlClockUIAnim : public engine::Component {
public:
    // Degrees a second; the big circle turns by minus this, the long hand by this, the short one by
    // minus 0.4 of it.
    float ROTATION_SPEED_DEGREE = -10.0f;
    engine::Ref<engine::RectTransform> BigCircle;
    engine::Ref<engine::RectTransform> Long;
    engine::Ref<engine::RectTransform> Short;

protected:
    void FixedUpdate() override;
};
