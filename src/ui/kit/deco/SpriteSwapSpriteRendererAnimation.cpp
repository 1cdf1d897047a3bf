/*
 * Each swap hands the base class's current frame to the sprite renderer.
 */
#include "ui/kit/deco/SpriteSwapSpriteRendererAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void SpriteSwapSpriteRendererAnimation::Awake() {
    if (!SpriteRenderer) SpriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    InitAnimation();
    // InitAnimation only resets the index and time, so frame 0 has to be shown here.
    SwapSprite();
}

void SpriteSwapSpriteRendererAnimation::SwapSprite() {
    if (SpriteRenderer) SpriteRenderer->sprite = CurrentSprite();
}
