/*
 * Switches the play background between sprites, one for each state. InitBackground sets the first
 * picture at once, without a fade. SetBackgroundState then informs the effect assets, starts a
 * fade in and a fade out, and sets a timer whose callback turns off the sprites that are no longer
 * current. The fades and the timer share one length and the fixed update, so they end together.
 */
#include "play/field/view/ControlIngameBackground.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace Tonvale::UI {

namespace {

bool BackgroundStartsFull(RestrictionMode mode) {
    return mode == RestrictionMode::RISK || mode == RestrictionMode::ALL_COMBO || mode == RestrictionMode::ALL_PERFECT ||
           mode == RestrictionMode::DARK_AREA;
}

}  // namespace

void ControlIngameBackground::InitBackground(bool isUseBackgroundEffect, RestrictionMode restrictionMode) {
    if (!isUseBackgroundEffect) {
        for (size_t i = 0; i < SpriterendererBackground.size(); ++i) {
            engine::SpriteRenderer* sprite = SpriterendererBackground[i].Get();
            if (!sprite) continue;
            sprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            sprite->color = engine::Color::White();
            sprite->GetGameObject().SetActive(i == 0);
        }
        if (TransformPlayBackgroundAsset) TransformPlayBackgroundAsset->GetGameObject().SetActive(false);
        return;
    }
    State = BackgroundStartsFull(restrictionMode) ? BackgroundState::STATE_100 : BackgroundState::NONE;
    currentBackgroundIndex = static_cast<int32_t>(State);
    for (size_t i = 0; i < SpriterendererBackground.size(); ++i) {
        engine::SpriteRenderer* sprite = SpriterendererBackground[i].Get();
        if (!sprite) continue;
        sprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        const bool shown = static_cast<int32_t>(i) == currentBackgroundIndex;
        // Hidden sprites also take the transparent colour, so that their first fade in starts from
        // nothing instead of appearing at full white.
        sprite->color = shown ? engine::Color::White() : ColorFadeOut;
        sprite->GetGameObject().SetActive(shown);
    }
    if (TransformPlayBackgroundAsset)
        TransformPlayBackgroundAsset->GetGameObject().SetActive(!ControlPlayEffectAssetList.empty());
    for (const auto& asset : ControlPlayEffectAssetList)
        if (asset) asset->SetBackgroundState(State);
    for (const auto& asset : ControlPlayEffectAssetUIList)
        if (asset) asset->GetGameObject().SetActive(false);
}

void ControlIngameBackground::SetBackgroundState(BackgroundState state, bool isUI) {
    // Repeating the current state leaves a running fade and its timer alone.
    if (state == State) return;
    State = state;
    for (const auto& asset : isUI ? ControlPlayEffectAssetUIList : ControlPlayEffectAssetList)
        if (asset) asset->SetBackgroundState(State);
    const int32_t next = static_cast<int32_t>(State);
    if (next == currentBackgroundIndex) return;
    const auto spriteAt = [this](int32_t index) -> engine::Ref<engine::SpriteRenderer> {
        // A state without a sprite gives an empty reference: its fade is skipped, while the index
        // still moves on and the old sprite fades out.
        if (index < 0 || static_cast<size_t>(index) >= SpriterendererBackground.size()) return {};
        return SpriterendererBackground[static_cast<size_t>(index)];
    };
    if (engine::Ref<engine::SpriteRenderer> incoming = spriteAt(next)) {
        // Must be active before it fades, since the start setup or the end of an earlier fade may
        // have turned it off.
        incoming->GetGameObject().SetActive(true);
        FadeSpriteRendererColor(*incoming, engine::Color::White(), FadeDuration).SetUpdate(engine::TweenUpdate::Fixed);
    }
    if (engine::Ref<engine::SpriteRenderer> outgoing = spriteAt(currentBackgroundIndex))
        FadeSpriteRendererColor(*outgoing, ColorFadeOut, FadeDuration).SetUpdate(engine::TweenUpdate::Fixed);
    currentBackgroundIndex = next;
    // Only the newest change may clean up. If a second change comes 1.5 seconds after the first,
    // the first timer would fire 0.5 seconds into the new fade and cut off the sprite that is
    // still fading out.
    seqBackground.Kill();
    seqBackground = engine::tweens::NewSequence();
    seqBackground.InsertCallback(FadeDuration, [this] { FadeBackgroundEnd(); });
    seqBackground.SetUpdate(engine::TweenUpdate::Fixed).SetTarget(*this);
}

void ControlIngameBackground::FadeBackgroundEnd() {
    // Goes by the current index instead of one remembered sprite, so after several quick changes
    // all the sprites left behind are turned off in one pass.
    for (size_t i = 0; i < SpriterendererBackground.size(); ++i)
        if (SpriterendererBackground[i] && static_cast<int32_t>(i) != currentBackgroundIndex)
            SpriterendererBackground[i]->GetGameObject().SetActive(false);
}

void ControlIngameBackground::DestroyBackground() { engine::Destroy(&GetGameObject()); }

}  // namespace Tonvale::UI
