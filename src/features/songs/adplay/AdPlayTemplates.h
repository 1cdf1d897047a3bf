#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlAdPlayListDifficultyMode;
class ControlAdPlayListItem;
class ControlAdPlayListReady;
}  // namespace Tonvale::UI

namespace Tonvale::AdPlay {

// The ad-play option popup.
void RegisterTemplates(engine::TemplateRegistry& registry);

// The ad-play panels, also placed by the ad-play list scene.
UI::ControlAdPlayListItem& BuildAdPlayListItem(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size);
// Lays out a row on an object that already has its rectangle (a list's row template).
UI::ControlAdPlayListItem& BuildAdPlayListItemOn(engine::GameObject& row, engine::Vector2 size);
UI::ControlAdPlayListDifficultyMode& BuildAdPlayListDifficultyMode(engine::GameObject& parent, engine::Vector2 position);
UI::ControlAdPlayListReady& BuildAdPlayListReady(engine::GameObject& parent, engine::Vector2 position);

}  // namespace Tonvale::AdPlay
