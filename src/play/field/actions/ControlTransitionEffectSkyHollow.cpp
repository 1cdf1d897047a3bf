/*
 * Places one picture of a pivot record and gives it its own way of hiding. Setup picks the sprite
 * and anchor; showing and pausing come from the base class and use the same tween and shown flag.
 */
#include "play/field/actions/ControlTransitionEffectSkyHollow.h"

#include "engine/anim/UiEffects.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlTransitionEffectSkyHollow::Setup(const ControlSkyHollowTransition::SkyhollowActionPivot& pivot, bool isSecond) {
    const auto& sprite = isSecond ? pivot.Sprite2 : pivot.Sprite1;
    if (ImageSelf) ImageSelf->SetSprite(sprite);
    if (!RectImage) return;
    const engine::Vector2 anchor = isSecond ? pivot.Pivot2 : pivot.Pivot1;
    // Equal minimum and maximum anchors pin the rect to one point, so the size delta below is its
    // full size: sprite bounds of 3 by 2 give 300 by 200.
    RectImage->SetAnchorMin(anchor);
    RectImage->SetAnchorMax(anchor);
    RectImage->SetAnchoredPosition({});
    if (sprite) RectImage->SetSizeDelta(sprite->Bounds() * 100.0f);
}

engine::Task<void> ControlTransitionEffectSkyHollow::Hide() {
    engine::Ref<ControlTransitionEffectSkyHollow> self(this);
    // With an effect duration of 1 second the image fades in 0.5.
    if (ImageSelf) currentTween = engine::tweens::ColorTo(*ImageSelf, {1.0f, 1.0f, 1.0f, 0.0f}, Duration() / 2.0f);
    if (TransitionEffect) TransitionEffect->Hide(true);
    engine::Tween fade = currentTween;
    co_await fade.WaitForCompletion();
    if (!self) co_return;
    currentTween = {};
    isShow = false;
}

}  // namespace Tonvale::UI
