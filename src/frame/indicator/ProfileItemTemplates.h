#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The profile decorations "profile_item.{key}" of every icon ("icon.…"), border ("iconborder.…") and
// title ("title.…") item: the item's picture "profile_image.{key}" filling the place it is put in, and
// over a title's plate the item's name. An item without a picture of its own shows its kind's default.
void RegisterProfileItemTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
