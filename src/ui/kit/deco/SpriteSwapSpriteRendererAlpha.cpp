/*
 * Two renderers take turns: each swap gives the idle one the new frame and fades it in while the
 * other fades out. The base class keeps the time and the frame index. All fades run in one tween
 * group, which is killed before the next is built. InitAnimation sets StartAnimation so that
 * SwapUpdate counts time, and StopAndFadeOutSprite clears it.
 */
#include "ui/kit/deco/SpriteSwapSpriteRendererAlpha.h"

#include "engine/anim/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The renderer's colour to `end`; bound to the renderer, so it stops with it.
engine::Tween SpriteRendererColorTo(engine::SpriteRenderer& renderer, engine::Color end, float duration) {
    // The tween outlives this call, so the lambdas keep their own Ref and test it at each use.
    engine::Ref<engine::SpriteRenderer> target(renderer);
    return engine::tweens::To<engine::Color>([target] { return target ? target->color : engine::Color::White(); },
                                             [target](engine::Color c) {
                                                 if (target) target->color = c;
                                             },
                                             end, duration)
        .SetTarget(renderer);
}

}  // namespace

engine::SpriteRenderer* SpriteSwapSpriteRendererAlpha::RendererAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(SpriteRendererList.size())) return nullptr;
    return SpriteRendererList[static_cast<size_t>(index)].Get();
}

void SpriteSwapSpriteRendererAlpha::KillGroup() {
    if (tweenGroup) tweenGroup.Kill();
    tweenGroup = engine::Sequence();
}

void SpriteSwapSpriteRendererAlpha::InitAnimation() {
    SpriteSwapAnimationBase::InitAnimation();
    StartAnimation = true;
    SpriteRendererIndex = 0;
    KillGroup();
    // Starts each renderer clear, so a frame left from an earlier run doesn't show through the
    // first fade-in.
    for (const auto& renderer : SpriteRendererList)
        if (renderer) renderer->color = ColorClear;
    engine::SpriteRenderer* first = RendererAt(0);
    if (!first) return;
    first->sprite = CurrentSprite();
    tweenGroup = engine::tweens::NewSequence();
    tweenGroup.Append(SpriteRendererColorTo(*first, engine::Color::White(), FirstFadeSeconds));
}

void SpriteSwapSpriteRendererAlpha::SwapUpdate() {
    if (StartAnimation) SpriteSwapAnimationBase::SwapUpdate();
}

void SpriteSwapSpriteRendererAlpha::SwapSprite() {
    KillGroup();
    engine::SpriteRenderer* previous = RendererAt(SpriteRendererIndex);
    // Flips between 0 and 1 after previous is taken; the other order would fade out the wrong
    // renderer.
    SpriteRendererIndex = SpriteRendererIndex == 0 ? 1 : 0;
    engine::SpriteRenderer* current = RendererAt(SpriteRendererIndex);
    if (current) current->sprite = CurrentSprite();
    tweenGroup = engine::tweens::NewSequence();
    // Both fades run side by side for IntervalTime, the length of one frame, so they end about
    // when the next swap is due.
    if (previous) tweenGroup.Join(SpriteRendererColorTo(*previous, ColorClear, IntervalTime));
    if (current) tweenGroup.Join(SpriteRendererColorTo(*current, engine::Color::White(), IntervalTime));
}

void SpriteSwapSpriteRendererAlpha::StopAndFadeOutSprite() {
    // Ends a running fade-in first, as it would work against the fade to clear.
    KillGroup();
    StartAnimation = false;
    SpriteRendererIndex = SpriteRendererIndex == 0 ? 1 : 0;
    tweenGroup = engine::tweens::NewSequence();
    for (const auto& renderer : SpriteRendererList)
        if (renderer) tweenGroup.Join(SpriteRendererColorTo(*renderer, ColorClear, IntervalTime));
}
