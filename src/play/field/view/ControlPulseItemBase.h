#pragma once

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Tonvale::UI {

// One pulse visual of a pulse effect.
class ControlPulseItemBase : public engine::Component {
public:
    virtual void SetInit(bool isLunatic) { (void)isLunatic; }
    virtual void Show() {}
    virtual void Hide() {}

    engine::Sequence seqPortal;

protected:
    void OnDestroy() override { seqPortal.Kill(); }
};

// A world sprite circle that grows from 0.1 to 0.4 and fades out over two seconds.
class ControlPulseCircle : public ControlPulseItemBase {
public:
    static constexpr float duration = 2.0f;
    static constexpr float startScale = 0.1f;
    static constexpr float maxScale = 0.4f;

    void SetInit(bool isLunatic) override;
    // Restarts from the start scale when shown again while animating.
    void Show() override;
    void Hide() override;

    engine::Color StartColor = engine::Color::White();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

// The UI circle of previews: from scale 0.625 to 2.5 over two seconds.
class ControlPortalCircleUI : public ControlPulseItemBase {
public:
    static constexpr float duration = 2.0f;
    static constexpr float startScale = 0.625f;
    static constexpr float maxScale = 2.5f;

    void SetInit(bool isLunatic) override;
    void Show() override;
    void Hide() override;

    engine::Color StartColor = engine::Color::White();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

private:
    engine::Ref<engine::Image> image;
};

// A particle visual: showing plays the system, hiding stops it.
class ControlPulseParticle : public ControlPulseItemBase {
public:
    void Show() override;
    void Hide() override;

    engine::Ref<engine::ParticleSystem> ParticleSelf;
};

// A particle visual that keeps emitting and flashes by speeding its simulation up to 10 and letting it
// fall back to 1 over half a second.
class ControlPulseParticleSimulationSpeed : public ControlPulseParticle {
public:
    static constexpr float ParticleMaxSpeed = 10.0f;
    static constexpr float ParticleDefaultSpeed = 1.0f;
    static constexpr float ParticleDuration = 0.5f;

    void SetInit(bool isLunatic) override;
    // Restarts the decay from 10; emission is left as it is.
    void Show() override;
    void Hide() override;

private:
    engine::Ref<engine::ParticleSystem> mainModule;
    engine::Tween speedTween;
};

// The UI particle visual of previews.
class ControlIngamePulseParticleAnimationUI : public ControlPulseItemBase {
public:
    void Show() override;
    void Hide() override;

    engine::Ref<engine::ParticleSystem> ParticleUI;
};

}  // namespace Tonvale::UI
