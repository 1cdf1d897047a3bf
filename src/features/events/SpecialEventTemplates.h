#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Events {

// The joke popup of the seasonal events.
void RegisterSpecialEventTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
