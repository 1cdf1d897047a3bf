#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Stickers {

// The sticker editor's popups.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Stickers
