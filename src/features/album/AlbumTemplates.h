#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Album {

// The templates of this feature's scenes and popups.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Album
