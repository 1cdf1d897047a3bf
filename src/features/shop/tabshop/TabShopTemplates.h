#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Shop {

// The trade shop and the amount chooser.
void RegisterTabShopTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
