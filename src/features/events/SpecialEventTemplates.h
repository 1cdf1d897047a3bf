#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Events {

// The April-fools show popup `PopupCrazy`.
void RegisterSpecialEventTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
