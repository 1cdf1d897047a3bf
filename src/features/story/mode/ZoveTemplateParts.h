#pragma once

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Tonvale::Story {

// The pieces the story mode's screens are built from; the pictures and rising clips they share with other
// features are in ui/kit/widgets/TemplateParts.h.

// A one-shot burst of sparks of the colour.
engine::ParticleSystem& Sparks(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Color colour, float speed);

}  // namespace Tonvale::Story
