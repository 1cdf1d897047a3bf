#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlDialogue;
class PopupStory2;
}  // namespace Tonvale::UI

namespace Tonvale::Story {

// The story popup's stage, narration plates, buttons and dialogue box.
void BuildPopupStory2(engine::GameObject& root, UI::PopupStory2& popup);
// The dialogue box under `parent`: its plates, texts and end mark, the whole look in one place.
UI::ControlDialogue& BuildControlDialogue(engine::GameObject& parent);
void RegisterStoryPlayerTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Story
