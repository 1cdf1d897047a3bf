#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameHitEffectBase.h"

namespace engine {
class ParticleSystem;
}

namespace Tonvale::UI {

// A hit effect of particle systems: a burst on a tap, a burst at a hold's head or tail, a glow while held.
class ControlIngameHitEffectParticle : public ControlIngameHitEffectBase {
public:
    void Play(bool isLongNote) override;
    // Laid systems turn by the field's tilt unless standing; the others never turn.
    void SetStandEffect(bool isStand) override;
    // The common part, then every system stopped.
    void InitHitEffect() override;
    // Stops and clears the system that played last.
    void Stop() override;

    engine::Ref<engine::ParticleSystem> ParticleHoldLong;
    engine::Ref<engine::ParticleSystem> ParticleHitLong;
    engine::Ref<engine::ParticleSystem> ParticleHit;
    std::vector<engine::Ref<engine::ParticleSystem>> LaidParticleList;
    std::vector<engine::Ref<engine::ParticleSystem>> DefaultStandParticleList;
    engine::Ref<engine::ParticleSystem> currentParticle;
};

}  // namespace Tonvale::UI
