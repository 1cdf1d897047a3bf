/*
 * Gathers the particle systems once in Awake, so one added to the hierarchy later is not switched.
 * Fading off only clears the loop flag: a system ends at the close of its current cycle rather
 * than at once.
 */
#include "ui/kit/effects/EffectFadeOnOff.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"

void EffectFadeOnOff::Awake() {
    m_listParticleSystem.clear();
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        m_listParticleSystem.emplace_back(system);
}

void EffectFadeOnOff::DoEffectFadeOnOff(bool bOn) {
    for (const auto& system : m_listParticleSystem) {
        // A system destroyed since Awake leaves an empty reference, which is skipped.
        if (!system) continue;
        if (!bOn) {
            system->loop = false;
            continue;
        }
        system->loop = true;
        system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        system->Stop(false, engine::ParticleSystem::StopBehavior::StopEmitting);
    }
}
