#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The collection scene and its popups: the dress room, the favourite songs and the two reverse popups.
void RegisterCollectionTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
