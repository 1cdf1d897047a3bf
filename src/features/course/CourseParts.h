#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/TemplateParts.h"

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

// The seconds of a part's rising clip (`RisingClip` of ui/kit/widgets/TemplateParts.h, beside `ChildPicture`).
inline constexpr float FadeSeconds = 0.3f;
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
