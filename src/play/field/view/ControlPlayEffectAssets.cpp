/*
 * Implements the decorations of the play field: corner pieces, a turning gradient, and particles
 * and sprites that follow the background state. Corner pieces are attached once through
 * InitPlayEffect. The state-driven ones turn the BackgroundState into an on or off flag with
 * EffectStateFlag and start or fade their visuals to match.
 */
#include "play/field/view/ControlPlayEffectAssets.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"

namespace Tonvale::UI {

// Both callbacks test the reference, so a sprite that goes away mid-fade is not written to.
// Binding the tween to the sprite is what lets SetBackgroundState kill it by sprite later.
engine::Tween FadeSpriteRendererColor(engine::SpriteRenderer& sprite, engine::Color to, float duration) {
    engine::Ref<engine::SpriteRenderer> target = &sprite;
    return engine::tweens::To<engine::Color>([target] { return target ? target->color : engine::Color::White(); },
                                             [target](engine::Color value) {
                                                 if (target) target->color = value;
                                             },
                                             to, duration)
        .SetTarget(sprite);
}

namespace {

// The flag an effect asset sets for a background state.
bool EffectStateFlag(BackgroundState state, bool state0, bool state40, bool state70, bool state100) {
    // NONE has the same value as STATE_0, so it returns state0 as well. Values outside 0 to 3 fall
    // through to false.
    switch (state) {
        case BackgroundState::STATE_0: return state0;
        case BackgroundState::STATE_40: return state40;
        case BackgroundState::STATE_70: return state70;
        case BackgroundState::STATE_100: return state100;
    }
    return false;
}

}  // namespace

void ControlPlayCornerEffectAsset::InitPlayEffect(ControlIngamePanel& panelBase, bool lunatic) {
    (void)lunatic;
    ControlIngamePanelUI* ui = panelBase.UI.Get();
    engine::RectTransform* corner = nullptr;
    // Without a UI or the wanted corner the object keeps its current parent, yet the scale,
    // rotation and offset below are still applied. A DecoDistance of 30 becomes x = 30 at the
    // right corner and x = -30 at the left.
    if (ui) corner = rectPosition == RectPosition::BOTTOM_RIGHT ? ui->rightbot.Get() : ui->leftbot.Get();
    if (corner) GetGameObject().SetParent(&corner->GetGameObject(), false);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalEulerAngles(rotation);
    // Outward from the corner: right of the right one, left of the left one.
    const float outward = rectPosition == RectPosition::BOTTOM_RIGHT ? DecoDistance : -DecoDistance;
    transform.SetLocalPosition({outward, 0.0f, 0.0f});
}

void ControlPlayBackgroundGradient::InitPlayEffect(ControlIngamePanel& panelBase, bool lunatic) {
    ControlPlayCornerEffectAsset::InitPlayEffect(panelBase, lunatic);
    // A plain play leaves the colours already set on UIGradient.
    if (!lunatic || !UIGradient) return;
    UIGradient->color1 = LunaticTopLeft;
    UIGradient->color2 = LunaticTopRight;
    UIGradient->color3 = LunaticBottomLeft;
    UIGradient->color4 = LunaticBottomRight;
}

void ControlPlayBackgroundGradient::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 1/60
    // second adds 2 degrees.
    if (UIGradient) UIGradient->rotation += DecoRotationSpeed * engine::Time::DeltaTime();
}

void ControlPlayBackgroundParticle::InitPlayBackground() {
    for (const auto& particle : Particles)
        if (particle) particle->Play();
}

void ControlPlayEffectParticleBackground::SetBackgroundState(BackgroundState state) {
    if (!Particle) return;
    const bool on = EffectStateFlag(state, State_0, State_40, State_70, State_100);
    if (isLoop) {
        // The flag is written on both paths, because an earlier state may have cleared it and Play
        // alone would not set it again. When off, Stop is not called, so the current cycle can run
        // out.
        Particle->loop = on;
        if (on) Particle->Play();
        return;
    }
    if (on)
        Particle->Play();
    else
        Particle->Stop();
}

void ControlPlayEffectSpriteBackground::SetBackgroundState(BackgroundState state) {
    const bool on = EffectStateFlag(state, State_0, State_40, State_70, State_100);
    const engine::Color to = on ? engine::Color::White() : colorFadeOut;
    const float duration = on ? FadeInDuration : FadeOutDuration;
    for (const auto& sprite : SpriteEffectList) {
        if (!sprite) continue;
        // An earlier fade may still be running, as a fade-in takes two seconds, and two tweens
        // would then write the same colour. The new fade starts from whatever colour the sprite
        // has reached.
        engine::TweenManager::Kill(*sprite);
        FadeSpriteRendererColor(*sprite, to, duration);
    }
    for (const auto& image : SpriteEffectUIList) {
        if (!image) continue;
        engine::TweenManager::Kill(*image);
        engine::tweens::ColorTo(*image, to, duration);
    }
}

}  // namespace Tonvale::UI
