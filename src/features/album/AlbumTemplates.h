#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlPreventTouch;
}

namespace Tonvale::Album {

// The templates of this feature's scenes and popups.
void RegisterTemplates(engine::TemplateRegistry& registry);
// The album scene, its filter and sort popups and the play option.
void RegisterSceneTemplates(engine::TemplateRegistry& registry);
// The album result scene.
void RegisterResultTemplates(engine::TemplateRegistry& registry);
// A clear full-screen touch blocker over the scene or popup.
UI::ControlPreventTouch& BuildAlbumBlocker(engine::GameObject& root);

// The album's host character over its line box, for the screens that hold one: a character pivot on the
// left and a glass box of typed text along the bottom; no backdrop generator.
void BuildReziAlbumCharacterDialogue(engine::GameObject& root);
// The same with a line box of `boxSize` at `boxPosition`.
void BuildReziAlbumCharacterDialogueBox(engine::GameObject& root, engine::Vector2 boxSize, engine::Vector2 boxPosition);

}  // namespace Tonvale::Album
