/*
 * Fades a group of pictures in and out as one. Creation hides them, Show activates them and fades
 * them to white, and Hide fades them back to clear; both use FadeAll, which keeps its sequence in
 * a member so that destruction can stop it.
 */
#include "features/story/assets/ControlStoryImage.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptString.h"
#include "ui/kit/effects/EffectFadeOnOff.h"

namespace Tonvale::UI {

void ControlStoryImage::Awake() { OnCreate(); }

void ControlStoryImage::OnCreate() {
    for (const engine::Ref<engine::Image>& image : Images) {
        if (!image) continue;
        image->color = engine::Color::Clear();
        image->GetGameObject().SetActive(false);
    }
}

// Stops a fade still running, which would otherwise go on colouring images that are being
// destroyed.
void ControlStoryImage::OnDestroy() { seq.Kill(); }

engine::Task<void> ControlStoryImage::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    if (row.AssetAction == ScriptString::EFFECT_ON || row.AssetAction == ScriptString::EFFECT_OFF) {
        // The switch is not awaited, so the row ends at once.
        if (EffectFadeOnOff) EffectFadeOnOff->DoEffectFadeOnOff(row.AssetAction == ScriptString::EFFECT_ON);
    }
}

engine::Task<void> ControlStoryImage::Show(ControlScriptItem2 /*row*/) {
    // Activated before the fade, since OnCreate left the objects off. They are still transparent
    // here, so nothing flashes up.
    for (const engine::Ref<engine::Image>& image : Images)
        if (image) image->GetGameObject().SetActive(true);
    auto fade = FadeAll(engine::Color::White());
    co_await fade;
}

// The images end transparent but their objects stay active.
engine::Task<void> ControlStoryImage::Hide(ControlScriptItem2 /*row*/) {
    auto fade = FadeAll(engine::Color::Clear());
    co_await fade;
}

engine::Task<void> ControlStoryImage::FadeAll(engine::Color color) {
    // A new fade takes the handle without stopping the one it held.
    seq = engine::tweens::NewSequence();
    // Joined tweens start together, so the fade takes one second however many images there are.
    for (const engine::Ref<engine::Image>& image : Images)
        if (image) seq.Join(engine::tweens::ColorTo(*image, color, FadeDuration));
    auto done = seq.WaitForCompletion();
    co_await done;
}

}  // namespace Tonvale::UI
