#pragma once

#include <string_view>

#include "engine/render/Vector.h"

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CImage;

// Pieces that several features' templates are built from.

// A picture of the content by key on a new child, kept to its shape, that takes no taps.
CImage& ChildPicture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key);
// A clip player on `object` whose clip `clip` (its current one) fades the object in while it rises
// `rise` units to `y` over `length` seconds.
::AnimationController& RisingClip(engine::GameObject& object, std::string_view clip, float y, float rise, float length);

}  // namespace Tonvale::UI
