#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlGachaUI;
}

namespace Tonvale::Gacha {

// The lottery's presentation on `root` (a full-screen rectangle): the scene's own controls
// (ControlGachaUI on root), the spin panel (ControlGachaMain) and the result cards with their bottom bar
// (ControlGachaResult), whose draw-again boxes hold the scene's draw-again buttons.
UI::ControlGachaUI& BuildLotteryPresentation(engine::GameObject& root);
// One result card (ControlGachaCardResult).
void BuildGachaCardResult(engine::GameObject& root);
// The rates popup and the lottery's result card and presentation templates.
void RegisterLotteryTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Gacha
