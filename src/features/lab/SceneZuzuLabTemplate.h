#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class SceneZuzuLab;
}

namespace Tonvale::Lab {

// The lab scene's template: the backdrop, the product view with its panels and track preview, the
// mission view with its research button, the completion panel, the spinner and the card templates.
void BuildSceneZuzuLab(engine::GameObject& root, UI::SceneZuzuLab& scene);
// One lab mission card, as the mission list and the after-play notice show it.
void BuildLabMissionCard(engine::GameObject& object);

}  // namespace Tonvale::Lab
