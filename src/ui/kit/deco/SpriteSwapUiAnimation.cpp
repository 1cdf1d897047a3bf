/*
 * Each swap puts the base class's current frame on the image.
 */
#include "ui/kit/deco/SpriteSwapUiAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void SpriteSwapUiAnimation::SwapSprite() {
    if (ImageSelf) ImageSelf->SetSprite(CurrentSprite());
}
