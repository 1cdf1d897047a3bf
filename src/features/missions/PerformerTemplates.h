#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlPerformerEXP;
}

namespace Tonvale::Missions {

// The performer-level popup, the achievement scene and the achievement notice.
void RegisterPerformerTemplates(engine::TemplateRegistry& registry);
// The performer experience overlay over the whole of `parent`, hidden until it presents.
UI::ControlPerformerEXP& BuildPerformerEXPOverlay(engine::GameObject& parent);

}  // namespace Tonvale::Missions
