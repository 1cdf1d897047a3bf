/*
 * Moves the backdrop between two looks by pairing an animation clip with changes to two particle
 * systems. The Init methods set a look at once, while the Animation methods return tasks that end
 * with the clip. Those tasks share three patterns, SwitchLook, OpenLook and CloseLook, which
 * differ in which particles loop and whether their speed returns to normal.
 */
#include "features/songs/widgets/ControlPlayListBG.h"

#include "engine/anim/ParticleSystem.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

namespace {

using BackdropClip = ControlPlayListBG::AnimationLunaticType;

// With `play` false only the settings change: a running system that no longer loops runs out by
// itself instead of being cut off.
void SetParticles(const engine::Ref<engine::ParticleSystem>& particles, bool loop, float speed, bool play) {
    if (!particles) return;
    particles->loop = loop;
    particles->simulationSpeed = speed;
    if (play) particles->Play();
}

void SetParticleSpeed(const engine::Ref<engine::ParticleSystem>& particles, float speed) {
    if (particles) particles->simulationSpeed = speed;
}

}  // namespace

// Each string repeats its enumerator letter for letter, "DEFALUT" included, because the controller
// looks the clip up by it.
std::string ControlPlayListBG::ClipName(AnimationLunaticType type) {
    switch (type) {
        case BackdropClip::CTR_PLAYLISTBG_DEFALUT: return "CTR_PLAYLISTBG_DEFALUT";
        case BackdropClip::CTR_PLAYLISTBG_LUNATIC: return "CTR_PLAYLISTBG_LUNATIC";
        case BackdropClip::CTR_PLAYLISTBG_DEFALUT_OPEN: return "CTR_PLAYLISTBG_DEFALUT_OPEN";
        case BackdropClip::CTR_PLAYLISTBG_LUNATIC_OPEN: return "CTR_PLAYLISTBG_LUNATIC_OPEN";
        case BackdropClip::CTR_PLAYLISTBG_DEFALUT_CLOSE: return "CTR_PLAYLISTBG_DEFALUT_CLOSE";
        case BackdropClip::CTR_PLAYLISTBG_LUNATIC_CLOSE: return "CTR_PLAYLISTBG_LUNATIC_CLOSE";
    }
    // Reached only by a value outside the enumeration, as the switch covers each enumerator.
    return {};
}

void ControlPlayListBG::InitBG(bool isLunatic) {
    if (AnimationController)
        AnimationController->AnimationInit(1.0f, ClipName(isLunatic ? BackdropClip::CTR_PLAYLISTBG_LUNATIC : BackdropClip::CTR_PLAYLISTBG_DEFALUT),
                                           1.0f);
    SetParticles(isLunatic ? ParticleLunatic : ParticleDefault, true, 1.0f, true);
    // Stopped outright here, unlike in SwitchLook, since there is no transition to cover it.
    if (const auto& other = isLunatic ? ParticleDefault : ParticleLunatic) other->Stop();
}

// Starts at position 0, the clip's beginning, where InitBG uses 1, its end. Only Play is called on
// the particles: their loop and speed stay as they were, and the other look isn't touched.
void ControlPlayListBG::InitOpenBG(bool isLunatic) {
    if (AnimationController)
        AnimationController->AnimationInit(
            0.0f, ClipName(isLunatic ? BackdropClip::CTR_PLAYLISTBG_LUNATIC_OPEN : BackdropClip::CTR_PLAYLISTBG_DEFALUT_OPEN), 1.0f);
    if (const auto& particles = isLunatic ? ParticleLunatic : ParticleDefault) particles->Play();
}

// Without a controller the task ends at once, so callers go straight on to their next step.
engine::Task<void> ControlPlayListBG::PlayClip(AnimationLunaticType type) {
    engine::Ref<::AnimationController> controller = AnimationController;
    if (!controller) co_return;
    auto play = controller->ForcePlay(1.0f, ClipName(type), true, nullptr);
    co_await play;
}

engine::Task<void> ControlPlayListBG::SwitchLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> shown,
                                                 engine::Ref<engine::ParticleSystem> hidden) {
    // At speed 10 a clip of half a second covers five seconds of particle time, enough to bring
    // the new particles in and let old ones run out quickly.
    SetParticles(shown, true, FastSimulationSpeed, true);
    SetParticles(hidden, false, FastSimulationSpeed, false);
    auto play = PlayClip(clip);
    co_await play;
    // Must follow the clip, or the fast phase would end as soon as it began. `shown` is the
    // coroutine's own copy, so no member is read after the wait.
    SetParticleSpeed(shown, 1.0f);
}

engine::Task<void> ControlPlayListBG::OpenLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> particles) {
    SetParticles(particles, true, FastSimulationSpeed, true);
    auto play = PlayClip(clip);
    co_await play;
    SetParticleSpeed(particles, 1.0f);
}

// Leaves the particles at fast speed with looping off; the next InitBG, SwitchLook or OpenLook for
// this look sets both again.
engine::Task<void> ControlPlayListBG::CloseLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> particles) {
    SetParticles(particles, false, FastSimulationSpeed, false);
    auto play = PlayClip(clip);
    co_await play;
}

engine::Task<void> ControlPlayListBG::AnimationBGDefault() {
    return SwitchLook(BackdropClip::CTR_PLAYLISTBG_DEFALUT, ParticleDefault, ParticleLunatic);
}

engine::Task<void> ControlPlayListBG::AnimationBGLunatic() {
    return SwitchLook(BackdropClip::CTR_PLAYLISTBG_LUNATIC, ParticleLunatic, ParticleDefault);
}

engine::Task<void> ControlPlayListBG::AnimationOpenBGDefault() { return OpenLook(BackdropClip::CTR_PLAYLISTBG_DEFALUT_OPEN, ParticleDefault); }

engine::Task<void> ControlPlayListBG::AnimationOpenBGLunatic() { return OpenLook(BackdropClip::CTR_PLAYLISTBG_LUNATIC_OPEN, ParticleLunatic); }

engine::Task<void> ControlPlayListBG::AnimationCloseBGDefault() {
    return CloseLook(BackdropClip::CTR_PLAYLISTBG_DEFALUT_CLOSE, ParticleDefault);
}

engine::Task<void> ControlPlayListBG::AnimationCloseBGLunatic() {
    return CloseLook(BackdropClip::CTR_PLAYLISTBG_LUNATIC_CLOSE, ParticleLunatic);
}

// The two Fast setters also start the particles, while the NormalSpeed ones change the speed alone
// and leave looping and playback as they are.
void ControlPlayListBG::SetDefaultParticleFast(bool isLoop) { SetParticles(ParticleDefault, isLoop, FastSimulationSpeed, true); }

void ControlPlayListBG::SetLunaticParticleFast(bool isLoop) { SetParticles(ParticleLunatic, isLoop, FastSimulationSpeed, true); }

void ControlPlayListBG::SetDefaultParticleNormalSpeed() { SetParticleSpeed(ParticleDefault, 1.0f); }

void ControlPlayListBG::SetLunaticParticleNormalSpeed() { SetParticleSpeed(ParticleLunatic, 1.0f); }

}  // namespace Tonvale::UI
