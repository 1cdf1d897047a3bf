#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {
class ControlTradeShopTabBase;
}

namespace Tonvale::Shop {

// The trade shop and the amount chooser.
void RegisterTabShopTemplates(engine::TemplateRegistry& registry);
// The trade tabs in a scrolling column under `parent`, appended to `list`; the column's content, whose
// layout follows the open tab.
engine::GameObject& BuildTradeTabColumn(engine::GameObject& parent, engine::Vector2 position, float height,
                                        std::vector<engine::Ref<UI::ControlTradeShopTabBase>>& list);

}  // namespace Tonvale::Shop
