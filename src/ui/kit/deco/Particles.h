#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows the first of a list of effect templates when it starts.
class Particles : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> ParticleList;
    // The name of the template shown.
    std::string m_ParticleName;

protected:
    void Start() override;

private:
    // Replaces the shown instance by one of the template at `index`.
    void ShowParticle(size_t index);

    engine::Ref<engine::GameObject> currentParticle;
};
