#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class SceneLobby;
}

namespace Tonvale::Lobby {

// The home scene: the background and main character, the four corner groups of content buttons with
// their slide clips, the event column with its button templates, the tutorial, the fade cover and the
// touch blocker.
void BuildSceneLobby(engine::GameObject& root, UI::SceneLobby& scene);

}  // namespace Tonvale::Lobby
