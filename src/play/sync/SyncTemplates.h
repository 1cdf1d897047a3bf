#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlaySync {

// The audio offset calibration popup.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlaySync
