/*
 * Sends the flip-book's frames to a UI image through SwapSprite.
 */
#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/deco/SpriteSwapAnimationBase.h"

namespace engine {
class Image;
}

// A flip-book on a UI image.
class SpriteSwapUiAnimation : public SpriteSwapAnimationBase {
public:
    engine::Ref<engine::Image> ImageSelf;

    void SwapSprite() override;

protected:
    // Resets index and time only; the image's sprite changes at the first swap.
    void Awake() override { InitAnimation(); }
};
