#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The constellation map scene's template, with its character panel.
void RegisterConstellationTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
