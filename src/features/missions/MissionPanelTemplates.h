#pragma once

#include <string_view>

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::Missions {

// The template key of the slide-out mission panel that a scene places.
inline constexpr std::string_view kMissionPanelTemplate = "control_mission2";

// The slide-out mission panel, on a holder object: the panel slides within it.
void BuildMissionPanel(engine::GameObject& root);
// The panel, the clear-ticket picker with its row, and the mission store notice.
void RegisterMissionPanelTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Missions
