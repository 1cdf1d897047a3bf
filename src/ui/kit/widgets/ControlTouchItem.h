#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Tonvale {

// One pooled touch burst: shown, it plays its particles and goes back to the touch manager's queue
// once they have lived their start lifetime.
class ControlTouchItem : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSelf;
    // Seconds left.
    float lifeTime = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Tonvale
