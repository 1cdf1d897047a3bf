#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

class AnimationController;

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Tonvale::UI {
class CImage;
}

namespace Tonvale::Story {

// The pieces the story mode's screens are built from.

// A picture that keeps its aspect and takes no taps.
UI::CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key);
// A clip player whose clip `clip` fades the object in while it rises `rise` units to `y`.
::AnimationController& RisingClip(engine::GameObject& object, std::string_view clip, float y, float rise, float length);
// A one-shot burst of sparks of the colour.
engine::ParticleSystem& Sparks(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Color colour, float speed);

}  // namespace Tonvale::Story
