#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// Blinks its image between white and clear every 0.7 s.
class SwapColor : public engine::Component {
public:
    static constexpr float SwapSeconds = 0.7f;

protected:
    // Takes the image and paints it white.
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Image> image;
    float elapsed = 0.0f;
};
