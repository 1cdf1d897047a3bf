#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Lobby {

// The templates of the popups that the home scene's widgets open.
void RegisterHomeTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Lobby
