#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A flickering image: its alpha follows a sine of the time since the game started.
class ImageFlicker : public engine::Component {
public:
    int32_t FilckerSpeed = 0;
    // Above 0: the alpha swings by this much below 1. Otherwise it swings between 0 and FlickerMaxCap.
    float FlickerRange = 0.0f;
    float FlickerMaxCap = 0.0f;
    // Its own image when unset.
    engine::Ref<engine::Image> imageSelf;

    // The alpha at `t` seconds since the game started.
    float AlphaAt(float t) const;

protected:
    void Awake() override;
    void Update() override;
};
