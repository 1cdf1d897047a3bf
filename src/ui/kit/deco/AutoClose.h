#pragma once

#include "engine/core/Component.h"

// Hides its object once it has been shown for more than five seconds.
class AutoClose : public engine::Component {
public:
    static constexpr float CloseSeconds = 5.0f;

    // Seconds shown so far.
    float time = 0.0f;

protected:
    // Shown again, it counts from 0.
    void OnEnable() override { time = 0.0f; }
    void Update() override;
};
