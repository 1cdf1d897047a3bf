#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Gacha {

// The templates of the item popup, the random box's contents and the full reward list.
void RegisterItemPopupTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Gacha
