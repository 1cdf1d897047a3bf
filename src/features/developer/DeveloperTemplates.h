#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::UI {

// The test-server tools' templates (the cheat panel); only the test-server build registers them.
void RegisterDeveloperTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
