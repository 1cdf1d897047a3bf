#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Shop {

// The home and track previews (the sticker preview registers itself).
void RegisterPreviewTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Shop
