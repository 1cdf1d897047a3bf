#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Lobby {

// The templates of the tutorial popups.
void RegisterTutorialTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Lobby
