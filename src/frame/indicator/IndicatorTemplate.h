#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// Builds the top bar on `bar`: the profile part at the top left, the currency part at the top right.
void BuildIndicatorBar(engine::GameObject& bar);
// Builds the mission panel on `panel`, shut at the left edge with its open tab showing; screens that
// carry it add their mission entries to its list.
void BuildIndicatorMission(engine::GameObject& panel);

}  // namespace Tonvale::UI
