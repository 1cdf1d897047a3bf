#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlItem;
}

namespace Tonvale::Album {

// The album list with its main row, the detail panel, the lamp rewards and the finger-mode switch: parts
// the album scene holds, each under its type name; and the popups of the detail and the aqua level.
void RegisterWidgetTemplates(engine::TemplateRegistry& registry);

void BuildReziAlbumItem(engine::GameObject& root);
void BuildReziAlbumListScrollView(engine::GameObject& root);
void BuildReziAlbumInfo(engine::GameObject& root);
void BuildReziAlbumLampReward(engine::GameObject& root);
void BuildReziAlbumAquaLevel(engine::GameObject& root);
// One chart of an album (150 x 212) and one play constraint (88 x 48), each with its component.
void BuildReziAlbumMapItem(engine::GameObject& root);
void BuildReziAlbumPlayConstraintItem(engine::GameObject& root);
// A reward slot of `side` at `position` of `parent`: the item's picture over a card, its amount and a check.
UI::ControlItem& BuildAlbumRewardSlotAt(engine::GameObject& parent, engine::Vector2 position, float side);

}  // namespace Tonvale::Album
