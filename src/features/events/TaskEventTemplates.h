#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::Events {

// The task-event popup, its row and goal-marker templates and the sample event's artwork.
void RegisterTaskEventTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::Events
