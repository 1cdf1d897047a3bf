#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Lobby {

// The templates of the guide popups.
void RegisterGuideTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Lobby
