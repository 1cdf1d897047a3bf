#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlSkeletonGraphic;
class ControlTransitionEffect;
class UTweener;

// Particles; a one-shot system hides the effect when it stops playing, a looping one stays until hidden.
class ControlCharacterParticleEffect : public ControlCharacterEffectBase {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystemSelf;
    // Where the effect starts, when set.
    engine::Ref<engine::RectTransform> RectStartPivot;

    // The set system, else the one on this object, else the first in its children.
    engine::ParticleSystem* ParticleSystem();
    engine::Task<void> PlayEffect() override;
    engine::Task<void> HideParticle();
};

// A skeletal animation; a one-shot one hides the effect when it completes, a looping one stays.
class ControlCharacterSpineEffect : public ControlCharacterEffectBase {
public:
    engine::Ref<Tonvale::UI::ControlSkeletonGraphic> ControlSkeletonGraphic;
    engine::Ref<engine::RectTransform> RectStartPivot;

    engine::Task<void> PlayEffect() override;
};

// A picture fading in with its transition; hiding lets the transition fade it out.
class ControlCharacterTransitionEffect : public ControlCharacterEffectBase {
public:
    engine::Ref<ControlTransitionEffect> TransitionEffect;

    engine::Task<void> PlayEffect() override;
    void Hide() override;
};

// Template tweens restarted together; the effect ends after the first one's duration and stays shown.
class ControlCharacterTweenEffect : public ControlCharacterEffectBase {
public:
    std::vector<engine::Ref<UTweener>> uTweenerPlayList;

    engine::Task<void> PlayEffect() override;
};

// Three skeletal bursts 0.3 s apart; the effect hides once the third has completed.
class ControlMoneySpineEffect : public ControlCharacterEffectBase {
public:
    static constexpr float MoneyInterval = 0.3f;

    std::vector<engine::Ref<ControlCharacterSpineEffect>> SpineMoneyList;

    engine::Task<void> PlayEffect() override;

private:
    engine::Delay WaitMoney{MoneyInterval};
};

}  // namespace Tonvale::UI
