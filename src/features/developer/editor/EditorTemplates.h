#pragma once

#include <string_view>

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The artist manager's panel, placed where a developer shows it.
inline constexpr std::string_view kArtistManagerTemplate = "prefab/developer/editor/ControlArtistManager";

// The editor's pickers and the artist manager's panel.
void RegisterEditorTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
