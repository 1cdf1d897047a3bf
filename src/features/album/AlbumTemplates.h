#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Album {

// The templates of this feature's scenes and popups.
void RegisterTemplates(engine::TemplateRegistry& registry);
// The album scene, its filter and sort popups and the play option.
void RegisterSceneTemplates(engine::TemplateRegistry& registry);

// The album's host character over its line box, for the screens that hold one: a character pivot on the
// left and a glass box of typed text along the bottom; no backdrop generator.
void BuildReziAlbumCharacterDialogue(engine::GameObject& root);

}  // namespace Tonvale::Album
