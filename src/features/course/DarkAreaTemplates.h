#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class SceneDarkArea2;
class SceneDarkAreaResult;

void BuildSceneDarkAreaResult(engine::GameObject& root, SceneDarkAreaResult& scene);
// The course scene's stand-in with its touch blocker and its hidden ranking board.
void BuildSceneDarkArea2(engine::GameObject& root, SceneDarkArea2& scene);

}  // namespace Tonvale::UI
