#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Shop {

// The product detail, single-track and membership popups.
void RegisterProductTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
