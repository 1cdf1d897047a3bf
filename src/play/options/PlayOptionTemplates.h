#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlayOptions {

// The pre-play option popup, its choosers and the option presets.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlayOptions
