/*
 * Shows a story background and changes its colour on command. Show enlarges it on a PC, and
 * AssetAction turns the row's values from tenths into a grey level or a duration and passes a
 * target colour to TweenColor, which the row waits for.
 */
#include "features/story/assets/ControlStoryBackground.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptNumbers.h"
#include "features/story/player/ScriptString.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

namespace {

constexpr float kPcScale = 1.1f;

// A value in tenths; a value that is no number reads as 0, so its command ends at once.
float Tenths(const std::optional<std::string>& value) { return ScriptDecimal(value.value_or(std::string())).value_or(0.0f) / 10.0f; }

}  // namespace

engine::Task<void> ControlStoryBackground::Show(ControlScriptItem2 /*row*/) {
    if (Util::isPC) {
        engine::Transform& transform = GetGameObject().GetTransform();
        // Multiplies the scale it finds, so a template's own scale is kept: 1.0 becomes 1.1 and
        // 2.0 becomes 2.2.
        transform.SetLocalScale(transform.LocalScale() * kPcScale);
    }
    co_return;
}

engine::Task<void> ControlStoryBackground::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    // TweenColor uses the image without testing it, so this check has to come before any call to
    // it.
    if (!ImageBackground) co_return;
    const engine::Color current = ImageBackground->color;
    if (row.AssetAction == ScriptString::SHADOW) {
        // Values "5" and "10" give grey 0.5 over one second. The target's alpha is 1, so a shadow
        // also makes a faded picture opaque.
        const float grey = Tenths(row.AssetActionValue1);
        auto shade = TweenColor({grey, grey, grey, 1.0f}, Tenths(row.AssetActionValue2));
        co_await shade;
    } else if (row.AssetAction == ScriptString::FADEIN) {
        // Changes nothing but the alpha, so a darkened background keeps its grey when it fades in.
        auto fade = TweenColor(current.WithAlpha(1.0f), Tenths(row.AssetActionValue1));
        co_await fade;
    } else if (row.AssetAction == ScriptString::FADEOUT) {
        auto fade = TweenColor(current.WithAlpha(0.0f), Tenths(row.AssetActionValue1));
        co_await fade;
    }
}

engine::Task<void> ControlStoryBackground::TweenColor(engine::Color color, float duration) {
    // A duration of zero, as from a missing value, sets the colour directly instead of starting a
    // tween.
    if (duration <= 0.0f) {
        ImageBackground->color = color;
        co_return;
    }
    auto tween = engine::tweens::ColorTo(*ImageBackground, color, duration).SetEase(engine::Ease::Linear).WaitForCompletion();
    co_await tween;
}

}  // namespace Tonvale::UI
