#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CImage;
class ControlCollectionCharacter;
class ControlCollectionInfo;
class ControlCollectionReverse;
class ControlCollectionScroll;
class ControlCollectionStory;
class ControlReverseRewardItem;
class ControlReverseUIBig;

// The collection screen's widgets, each built on `root` (an object with a rectangle) in the theme's
// look, at the sizes of the 1280 × 720 reference; their entry templates are hidden children.
ControlCollectionReverse& BuildControlCollectionReverse(engine::GameObject& root);
ControlReverseRewardItem& BuildControlReverseRewardItem(engine::GameObject& root);
ControlReverseUIBig& BuildControlReverseUIBig(engine::GameObject& root);
ControlCollectionCharacter& BuildControlCollectionCharacter(engine::GameObject& root);
ControlCollectionScroll& BuildControlCollectionScroll(engine::GameObject& root);
ControlCollectionInfo& BuildControlCollectionInfo(engine::GameObject& root);
ControlCollectionStory& BuildControlCollectionStory(engine::GameObject& root);

// Template pieces the collection's builders share.
namespace CollectionLook {

// The object's rectangle, made when it has none.
engine::RectTransform& RectOf(engine::GameObject& object);
// A group of its own rectangle, shown or hidden.
engine::RectTransform& Group(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, bool shown = true);
// A theme picture by key that keeps its shape and takes no taps.
CImage& Picture(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size, std::string_view key,
                engine::Color colour = engine::Color::White());

}  // namespace CollectionLook

}  // namespace Tonvale::UI
