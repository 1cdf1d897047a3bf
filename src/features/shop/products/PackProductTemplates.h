#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class PopupShop;
}

namespace Tonvale::Shop {

// The pack, package and lab-product detail panel of the product popup, over `frame`.
void BuildPackDetailPanel(engine::GameObject& frame, UI::PopupShop& popup);
// The pack tile and the pack track row, for the tabs and lists that show them.
void RegisterPackProductTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
