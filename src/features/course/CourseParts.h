#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "ui/kit/theme/Theme.h"

class AnimationController;

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace Tonvale::UI {

class CImage;
class CRichText;
class ControlPreventTouch;

// The parts the course mode's screens are built from.
namespace CourseParts {

// A clip named `clip` that fades the object in while it rises `rise` units to `y`.
::AnimationController& Animated(engine::GameObject& object, std::string_view clip, float y, float rise);
// A picture of the content by key, kept to its shape, that takes no taps.
CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, std::string_view key);
// A cover in a sunken frame, dark until a cover is loaded.
engine::RawImage& Cover(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// A caption over its value, the value in `role`.
CRichText& Figure(engine::GameObject& parent, engine::Vector2 position, float width, const char* captionKey, TextRole role = TextRole::Body,
                  engine::Color colour = Palette::Text);
// A hidden chip: its frame tinted and a caption on it.
engine::GameObject& Chip(const char* name, engine::GameObject& parent, engine::Vector2 position, float width, const char* key, engine::Color tint,
                         engine::Color text = Palette::TextOnLight);
// The full-screen blocker of a screen, hidden.
ControlPreventTouch& BuildBlocker(engine::GameObject& root);

}  // namespace CourseParts

}  // namespace Tonvale::UI
