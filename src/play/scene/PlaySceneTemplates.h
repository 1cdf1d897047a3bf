#pragma once

namespace engine {
class TemplateRegistry;
}

namespace Tonvale::PlayScene {

// The template of the play scene.
void RegisterTemplates(engine::TemplateRegistry& registry);

}  // namespace Tonvale::PlayScene
