#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale {

// Registers every template of the game; the game's main and the test mains call it once.
void RegisterTemplates(engine::TemplateRegistry& registry);

// The template the engine builds first; it holds the objects that live for the whole run.
inline constexpr const char* kRootTemplate = "prefab/Root";

// The test-server cheat panel, registered only by the test-server build; the scene manager places it.
inline constexpr const char* kCheatManagerTemplate = "prefab/developer/CheatManager";

}  // namespace Tonvale
