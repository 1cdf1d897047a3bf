#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Shop {

// The templates of the shop's popups.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
