/*
 * Turns a judgement into one of three particle systems, remembered in currentParticle so that Stop
 * can end it later. InitHitEffect and Play leave out systems that the template did not assign.
 */
#include "play/field/view/ControlIngameHitEffectParticle.h"

#include "engine/anim/ParticleSystem.h"

namespace Tonvale::UI {

namespace {

void StopAndClearHitParticle(engine::ParticleSystem* system) {
    if (system) system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

}  // namespace

void ControlIngameHitEffectParticle::InitHitEffect() {
    ControlIngameHitEffectBase::InitHitEffect();
    for (auto* system : {ParticleHoldLong.Get(), ParticleHitLong.Get(), ParticleHit.Get()})
        if (system) system->Stop();
}

void ControlIngameHitEffectParticle::Play(bool isLongNote) {
    // isLong was set by Hit just before: a head (true, false) leaves it true and gets the glow, a
    // tail (true, true) leaves it false and gets the burst.
    engine::Ref<engine::ParticleSystem> chosen = !isLongNote ? ParticleHit : isLong ? ParticleHoldLong : ParticleHitLong;
    // Clearing all three ends a hold's glow when its tail bursts.
    for (auto* system : {ParticleHoldLong.Get(), ParticleHitLong.Get(), ParticleHit.Get()}) StopAndClearHitParticle(system);
    currentParticle = chosen;
    if (currentParticle) currentParticle->Play();
}

// Before the first Play currentParticle is empty, and the helper's null check makes this do
// nothing.
void ControlIngameHitEffectParticle::Stop() { StopAndClearHitParticle(currentParticle.Get()); }

void ControlIngameHitEffectParticle::SetStandEffect(bool isStand) {
    for (const auto& system : DefaultStandParticleList)
        if (system) system->startRotation = engine::MinMax(0.0f);
    for (const auto& system : LaidParticleList)
        if (system) system->startRotation = engine::MinMax(isStand ? 0.0f : PanelAngle);
}

}  // namespace Tonvale::UI
