#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlayResult {

// The result scene's template and the popups it opens.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlayResult
