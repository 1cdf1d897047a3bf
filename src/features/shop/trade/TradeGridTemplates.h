#pragma once

#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

class ControlTradeShopProductGenerator;

// A scrolling product grid with its small and wide item templates, under `parent`.
ControlTradeShopProductGenerator& BuildTradeProductGrid(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// The grid's character samples, "sample_{skin key}", one for every character that has a view.
void RegisterTradeGridTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
