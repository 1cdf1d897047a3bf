#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Lobby {

// The templates of the start-up and title scenes and of the login popup with its find popups.
void RegisterLoginTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Lobby
