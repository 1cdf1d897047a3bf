#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Events {

// The event-banner carousel's banner templates.
void RegisterEventBannerTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
