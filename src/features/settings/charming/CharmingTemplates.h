#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Charming {

// The hit-sound chooser and its list entry.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Charming
