/*
 * Instantiates the first template under its own object at the start and switches the instance on;
 * an empty list shows nothing.
 */
#include "ui/kit/deco/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

void Particles::Start() {
    if (!ParticleList.empty()) ShowParticle(0);
}

void Particles::ShowParticle(size_t index) {
    const engine::Ref<engine::GameObject>& effect = ParticleList[index];
    // An unset template returns before the instance on show is destroyed.
    if (!effect) return;
    m_ParticleName = effect->name;
    if (currentParticle) engine::Destroy(currentParticle.Get());
    currentParticle = engine::Instantiate(*effect, &GetGameObject());
    if (currentParticle) currentParticle->SetActive(true);
}
