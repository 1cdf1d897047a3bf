/*
 * Shifts the material offset of the sprite renderer on its own object by velocity times frame
 * time.
 */
#include "ui/kit/deco/ScrollSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/util/Log.h"

void ScrollSpriteRenderer::Awake() {
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
    // Logged once here; Update then returns early each frame without a further message.
    if (!spriteRenderer) Tonvale::Log::Error("ScrollSpriteRenderer: no material on " + GetGameObject().name);
}

void ScrollSpriteRenderer::Update() {
    if (!spriteRenderer) return;
    const float dt = engine::Time::DeltaTime();
    spriteRenderer->materialOffset = spriteRenderer->materialOffset + engine::Vector2{_x * dt, _y * dt};
}
