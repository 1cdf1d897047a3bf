#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class SceneAdPlayList;

// The ad-play list scene's parts: backdrop, the list with its main row, the track panel, selector, ready
// panel, ranking, favourite and sort, the time left, the tutorial and the touch blocker.
void BuildSceneAdPlayList(engine::GameObject& root, SceneAdPlayList& scene);

}  // namespace Tonvale::UI
