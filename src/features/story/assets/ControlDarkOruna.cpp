/*
 * Fades the character and her silhouette by script rows, with one sequence held in seq. The base
 * AssetAction routes "show" and "hide" to the overrides here, while "set" and the effect actions
 * are handled after it. Show, Hide and Set each put a new sequence in seq and finish when it
 * completes.
 */
#include "features/story/assets/ControlDarkOruna.h"

#include "engine/anim/UiTweens.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptNumbers.h"

namespace Tonvale::UI {

void ControlDarkOruna::Awake() {
    if (ImageMain) ImageMain->color = engine::Color::Clear();
    if (ImageSilhouette) ImageSilhouette->color = engine::Color::Clear();
}

// Stops the tweens so that they do not go on driving the images after the asset is gone.
void ControlDarkOruna::OnDestroy() { seq.Kill(); }

engine::Task<void> ControlDarkOruna::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    const std::string action = row.AssetAction.value_or(std::string());
    if (action == SET) {
        // A value that is no number leaves the opacity as it is; "40" gives an alpha of 0.4.
        if (const auto percent = ScriptDecimal(row.AssetActionValue1.value_or(std::string()))) {
            auto set = Set(*percent / 100.0f);
            co_await set;
        }
    } else if (action == EFFECT_ON) {
        if (ImageMain) ImageMain->material = MaterialGlitch;
    } else if (action == EFFECT_OFF) {
        // Clears the material; one set before the effect is not restored.
        if (ImageMain) ImageMain->material = nullptr;
    }
}

engine::Task<void> ControlDarkOruna::Show(ControlScriptItem2 /*row*/) {
    seq = engine::tweens::NewSequence();
    // Both fades start at 0, so the silhouette is full after 0.5 seconds, ahead of the character,
    // and the whole show takes 1 second.
    if (ImageSilhouette) seq.Insert(0.0f, engine::tweens::ColorTo(*ImageSilhouette, engine::Color::Black(), SilhouetteShowDuration));
    if (ImageMain) seq.Insert(0.0f, engine::tweens::ColorTo(*ImageMain, engine::Color::White(), MainShowDuration));
    auto done = seq.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlDarkOruna::Hide(ControlScriptItem2 /*row*/) {
    seq = engine::tweens::NewSequence();
    if (ImageSilhouette) seq.Insert(0.0f, engine::tweens::ColorTo(*ImageSilhouette, engine::Color::Clear(), HideDuration));
    if (ImageMain) seq.Insert(0.0f, engine::tweens::ColorTo(*ImageMain, engine::Color::Clear(), HideDuration));
    auto done = seq.WaitForCompletion();
    co_await done;
}

engine::Task<void> ControlDarkOruna::Set(float alpha) {
    seq = engine::tweens::NewSequence();
    // Only the silhouette changes; the main picture keeps its opacity.
    if (ImageSilhouette) seq.Insert(0.0f, engine::tweens::ColorTo(*ImageSilhouette, engine::Color{0.0f, 0.0f, 0.0f, alpha}, SetDuration));
    auto done = seq.WaitForCompletion();
    co_await done;
}

}  // namespace Tonvale::UI
