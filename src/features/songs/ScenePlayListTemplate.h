#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ScenePlayList;

// The song-select scene's parts: backdrop, the song list with its side panels, the category filter,
// the ranking panel, the back button and the touch blocker, each animated group with its clip.
void BuildScenePlayList(engine::GameObject& root, ScenePlayList& scene);

}  // namespace Tonvale::UI
