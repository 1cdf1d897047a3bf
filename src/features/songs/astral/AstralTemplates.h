#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class ControlAstralBoost;

// The astral boost's step chooser and the course mode's astral bonus information.
void RegisterAstralTemplates(engine::TemplateRegistry& registry);
// The boost toggle as the option popups carry it: a child "ControlAstralBoost" of `parent`.
ControlAstralBoost& BuildControlAstralBoost(engine::GameObject& parent);

}  // namespace Tonvale::UI
