#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// Switches the looping of every particle system under its object.
class EffectFadeOnOff : public engine::Component {
public:
    // Every particle system of the children, inactive ones included, filled when created.
    std::vector<engine::Ref<engine::ParticleSystem>> m_listParticleSystem;

    // On: each loops and stops emitting, first with its children and then alone. Off: each stops looping.
    void DoEffectFadeOnOff(bool bOn);

protected:
    void Awake() override;
};
