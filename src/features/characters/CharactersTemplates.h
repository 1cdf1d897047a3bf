#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Characters {

// The templates of this feature's scenes and popups.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Characters
