#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Shakes its object's position on demand.
class Shake : public engine::Component {
public:
    static constexpr float Randomness = 90.0f;

    float Duration = 0.0f;
    float Strength = 0.0f;
    int32_t Vibrato = 0;

    void ShakeObject();
};
