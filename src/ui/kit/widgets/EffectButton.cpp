#include "ui/kit/widgets/EffectButton.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/PointerRelay.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale {

void EffectButton::Awake() {
    ButtonSelf = GetGameObject().GetComponent<engine::Button>();
    if (!ButtonSelf) return;
    AddSubscription(UI::ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { ClickButton(); }));
    auto& relay = GetGameObject().AddComponent<PointerRelay>();
    engine::Ref<EffectButton> alive(this);
    relay.onDown = [alive] {
        if (alive) alive->PressButton();
    };
    relay.onUp = [alive] {
        if (alive) alive->UpButton();
    };
}

void EffectButton::ClickButton() {
    if (effectType != ButtonEffectType::SHINY) return;
    if (auto* shiny = GetGameObject().GetComponent<engine::UiShiny>()) shiny->Play(true);
}

void EffectButton::PressButton() {
    if (effectType == ButtonEffectType::SCALE) ScaleTo(PressedScale);
}

void EffectButton::UpButton() {
    if (effectType == ButtonEffectType::SCALE) ScaleTo(1.0f);
}

void EffectButton::ScaleTo(float scale) {
    engine::Transform& transform = GetTransform();
    // A release during the press tween takes over from where the press got to.
    engine::TweenManager::Kill(transform);
    engine::tweens::Scale(transform, scale, ScaleSeconds).SetEase(engine::Ease::OutCubic);
}

}  // namespace Tonvale
