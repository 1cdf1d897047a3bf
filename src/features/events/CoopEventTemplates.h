#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Events {

// The co-operative event's popup and its event pages.
void RegisterCoopEventTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
