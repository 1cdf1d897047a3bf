/*
 * Implements the single visuals that pulse effects show: circles that grow and fade, and particle
 * systems that are played or sped up. SetInit stores the component that Show later animates, so it
 * belongs before the first Show. Both circle kinds share ShowPulseVisual, which builds one
 * sequence per item and replays it from then on.
 */
#include "play/field/view/ControlPulseItemBase.h"

#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

namespace {

// Shows the visual at its start scale and colour; a sequence built on the first show grows and fades it,
// then hides it, and later shows restart it.
void ShowPulseVisual(ControlPulseItemBase& item, float start, float end, float duration,
                     const std::function<void()>& startLook, const std::function<engine::Tween()>& fade) {
    engine::GameObject& object = item.GetGameObject();
    object.SetActive(true);
    item.GetTransform().SetLocalScale({start, start, 1.0f});
    startLook();
    // Restarting rewinds the scale and the fade together, so a circle shown again halfway through
    // begins anew instead of running two animations at once.
    if (item.seqPortal.IsActive()) {
        item.seqPortal.Restart();
        return;
    }
    item.seqPortal = engine::tweens::NewSequence();
    item.seqPortal.Append(engine::tweens::Scale(item.GetTransform(), engine::Vector3{end, end, 1.0f}, duration));
    // Join runs the fade alongside the scaling; Append would start it only after the growth had
    // ended.
    item.seqPortal.Join(fade());
    // The callback holds a plain reference to the object, which is why the item's OnDestroy has to
    // kill the sequence.
    item.seqPortal.InsertCallback(duration, [&object] { object.SetActive(false); });
    // Without SetAutoKill(false) the sequence would be gone once finished, and the restart path
    // above would not find it active.
    item.seqPortal.SetAutoKill(false).SetTarget(item);
}

engine::Color PulseColourAt(engine::Color from, engine::Color to, float t) {
    // Mixes each channel linearly: alpha from 1 to 0 at t = 0.25 gives 0.75.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

void ControlPulseCircle::SetInit(bool isLunatic) {
    (void)isLunatic;
    // If no renderer is found, Show still scales the object but leaves its colour alone.
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void ControlPulseCircle::Show() {
    ShowPulseVisual(
        *this, startScale, maxScale, duration,
        [this] {
            if (spriteRenderer) spriteRenderer->color = StartColor;
        },
        [this] {
            engine::Ref<engine::SpriteRenderer> renderer = spriteRenderer;
            // The colours are copied when the sequence is first built. A later change to
            // StartColor reaches the starting look but not the fade.
            const engine::Color from = StartColor;
            const engine::Color to = endColor;
            return engine::tweens::FromTo<float>(
                [renderer, from, to](float t) {
                    if (renderer) renderer->color = PulseColourAt(from, to, t);
                },
                0.0f, 1.0f, duration);
        });
}

// Leaves seqPortal in place, so the next Show can restart it.
void ControlPulseCircle::Hide() { GetGameObject().SetActive(false); }

void ControlPortalCircleUI::SetInit(bool isLunatic) {
    (void)isLunatic;
    image = GetGameObject().GetComponent<engine::Image>();
}

void ControlPortalCircleUI::Show() {
    ShowPulseVisual(
        *this, startScale, maxScale, duration,
        [this] {
            if (image) image->color = StartColor;
        },
        [this] {
            engine::Ref<engine::Image> target = image;
            const engine::Color from = StartColor;
            const engine::Color to = endColor;
            return engine::tweens::FromTo<float>(
                [target, from, to](float t) {
                    if (target) target->color = PulseColourAt(from, to, t);
                },
                0.0f, 1.0f, duration);
        });
}

void ControlPortalCircleUI::Hide() { GetGameObject().SetActive(false); }

void ControlPulseParticle::Show() {
    if (ParticleSelf) ParticleSelf->Play();
}

void ControlPulseParticle::Hide() {
    if (ParticleSelf) ParticleSelf->Stop();
}

void ControlPulseParticleSimulationSpeed::SetInit(bool isLunatic) {
    (void)isLunatic;
    mainModule = ParticleSelf;
}

void ControlPulseParticleSimulationSpeed::Show() {
    if (!mainModule) return;
    // A decay still running from the previous pulse would overwrite the peak speed set next.
    speedTween.Kill();
    mainModule->simulationSpeed = ParticleMaxSpeed;
    engine::Ref<engine::ParticleSystem> system = mainModule;
    // With linear easing the speed falls evenly from 10 to 1, passing 5.5 after 0.25 seconds.
    speedTween = engine::tweens::FromTo<float>(
                     [system](float speed) {
                         if (system) system->simulationSpeed = speed;
                     },
                     ParticleMaxSpeed, ParticleDefaultSpeed, ParticleDuration)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(*this);
}

// Replaces the inherited Hide without calling it, so the system is slowed to its default speed and
// not stopped.
void ControlPulseParticleSimulationSpeed::Hide() {
    if (mainModule) mainModule->simulationSpeed = ParticleDefaultSpeed;
}

void ControlIngamePulseParticleAnimationUI::Show() {
    if (ParticleUI) ParticleUI->Play();
}

void ControlIngamePulseParticleAnimationUI::Hide() {
    if (ParticleUI) ParticleUI->Stop();
}

}  // namespace Tonvale::UI
