/*
 * Sets up an additive colour effect at factor 0; a flash raises it to 1 and lowers it frame by
 * frame.
 */
#include "ui/kit/effects/ControlFlashImage.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tonvale::UI {

void ControlFlashImage::InitFlash() {
    engine::UiEffect* effect = GetGameObject().GetComponent<engine::UiEffect>();
    if (!effect) effect = &GetGameObject().AddComponent<engine::UiEffect>();
    effect->effectMode = engine::UiEffect::EffectMode::None;
    effect->colorMode = engine::UiEffect::ColorMode::Add;
    effect->colorFactor = 0.0f;
    effect->blurMode = engine::UiEffect::BlurMode::None;
    UiEffect = effect;
}

engine::Task<void> ControlFlashImage::FlashImage() { return FlashCore(UiEffect); }

// Static and given its own Ref, so the running task doesn't depend on the component.
engine::Task<void> ControlFlashImage::FlashCore(engine::Ref<engine::UiEffect> effect) {
    if (!effect) co_return;
    effect->colorFactor = 1.0f;
    // The effect may go away during a wait, hence the repeated tests. At speed 3 the fade takes
    // about a third of a second.
    while (effect && effect->colorFactor > 0.0f) {
        co_await engine::NextFrame();
        if (effect) effect->colorFactor -= FlashSpeed * engine::Time::DeltaTime();
    }
    // The last step can land below 0.
    if (effect) effect->colorFactor = 0.0f;
}

}  // namespace Tonvale::UI
