#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

// The lunatic-mode flourish: its clip, and the sound its clip's event plays.
class ControlLunaticEffect : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* ClipName = "CTR_LUNATIC";

    engine::Ref<engine::Animation> AnimationSelf;

    // Plays the clip from its start; ends once it no longer plays.
    engine::Task<void> LunaticAnimationPlay();
    void SfxLunatic();

protected:
    void Awake() override;

private:
    static engine::Task<void> PlayCore(engine::Ref<engine::Animation> animation);
};
