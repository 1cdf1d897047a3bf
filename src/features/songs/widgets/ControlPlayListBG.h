#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class AnimationController;

namespace engine {
class ParticleSystem;
}

namespace Tonvale::UI {

// The animated song-select backdrop with its default and lunatic looks, each with its particles.
class ControlPlayListBG : public engine::Component {
public:
    enum class AnimationLunaticType : int32_t {
        CTR_PLAYLISTBG_DEFALUT = 0,
        CTR_PLAYLISTBG_LUNATIC = 1,
        CTR_PLAYLISTBG_DEFALUT_OPEN = 2,
        CTR_PLAYLISTBG_LUNATIC_OPEN = 3,
        CTR_PLAYLISTBG_DEFALUT_CLOSE = 4,
        CTR_PLAYLISTBG_LUNATIC_CLOSE = 5,
    };

    static constexpr float FastSimulationSpeed = 10.0f;

    engine::Ref<::AnimationController> AnimationController;
    engine::Ref<engine::ParticleSystem> ParticleDefault;
    engine::Ref<engine::ParticleSystem> ParticleLunatic;

    // The look at the end of its clip, its particles looping at normal speed, the other's stopped.
    void InitBG(bool isLunatic);
    // Starts the look's opening clip without waiting.
    void InitOpenBG(bool isLunatic);
    // Switches from the other look: the old particles die out fast while the new ones start fast.
    engine::Task<void> AnimationBGDefault();
    engine::Task<void> AnimationBGLunatic();
    engine::Task<void> AnimationOpenBGDefault();
    engine::Task<void> AnimationOpenBGLunatic();
    engine::Task<void> AnimationCloseBGDefault();
    engine::Task<void> AnimationCloseBGLunatic();
    void SetDefaultParticleFast(bool isLoop);
    void SetLunaticParticleFast(bool isLoop);
    void SetDefaultParticleNormalSpeed();
    void SetLunaticParticleNormalSpeed();

    static std::string ClipName(AnimationLunaticType type);

private:
    engine::Task<void> PlayClip(AnimationLunaticType type);
    // Switch to `shown`: its particles loop fast, `hidden`'s stop looping and run fast; then the clip.
    engine::Task<void> SwitchLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> shown,
                                  engine::Ref<engine::ParticleSystem> hidden);
    engine::Task<void> OpenLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> particles);
    engine::Task<void> CloseLook(AnimationLunaticType clip, engine::Ref<engine::ParticleSystem> particles);
};

}  // namespace Tonvale::UI
