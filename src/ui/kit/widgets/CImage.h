#pragma once

#include "engine/ui/Image.h"

namespace Tonvale::UI {

// The game's image: an engine image that can fit its sprite into a square of a given size.
class CImage : public engine::Image {
public:
    // Sizes the rect to the sprite's pixels, scaled down with its aspect kept so that neither side
    // exceeds maxSize; never enlarges. Without a sprite, nothing.
    void SetNativeMaxSize(float maxSize);
};

}  // namespace Tonvale::UI
