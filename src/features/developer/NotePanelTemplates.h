#pragma once

#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

// The chart panel of the developer scenes, by this key.
inline constexpr std::string_view kControlNotePanelTemplate = "ControlNotePanel";

// The chart panel: its sunken ground, the grid image, the clipped content and the hidden note template.
void BuildControlNotePanel(engine::GameObject& root);
// One record's view on the chart panel.
void BuildControlNote(engine::GameObject& root);

void RegisterNotePanelTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
