#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace Tonvale::UI {

// The cheat panel over the whole canvas: its cheat objects and the fold-out bar of CheatButton.
void BuildCheatManager(engine::GameObject& root);

// The test-server tools' templates (the cheat panel, the developer scene); only the test-server build
// registers them.
void RegisterDeveloperTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::UI
