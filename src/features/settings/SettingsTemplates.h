#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Settings {

// The templates of this feature's popups.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Settings
