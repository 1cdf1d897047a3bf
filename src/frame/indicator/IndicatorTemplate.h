#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// Builds the top bar on `bar`: the profile part at the top left, the currency part at the top right.
void BuildIndicatorBar(engine::GameObject& bar);

}  // namespace Tonvale::UI
