#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// Shows the smoothed frame time and rate, "16.7 ms (60 fps)", in crimson; each frame moves the smoothed
// time a tenth of the way to the last frame's (scaled) time.
class FrameCounter : public engine::Component {
public:
    static constexpr float Smoothing = 0.1f;

    float deltaTime = 0.0f;
    engine::Ref<engine::Text> TextFrame;

protected:
    void Update() override;
};
