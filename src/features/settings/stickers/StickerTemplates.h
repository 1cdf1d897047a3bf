#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Stickers {

// The sticker editor's popups.
void RegisterTemplates(engine::TemplateRegistry& registry);
// The sticker panel's entries, rows and touch targets, and the filter popup (StickerPanelTemplates.cpp).
void RegisterPanelTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Stickers
