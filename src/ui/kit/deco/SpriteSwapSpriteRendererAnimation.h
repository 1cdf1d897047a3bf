#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/deco/SpriteSwapAnimationBase.h"

namespace engine {
class SpriteRenderer;
}

// A flip-book on a sprite renderer.
class SpriteSwapSpriteRendererAnimation : public SpriteSwapAnimationBase {
public:
    // Its own renderer when unset.
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    void SwapSprite() override;

protected:
    // Finds the renderer and shows frame 0.
    void Awake() override;
};
