#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupPanelTutorial;

// The panel tutorial: its clip of seven step captions with the step events, the note demo's five lanes
// with their notes, lights, hit flashes and combo, and the previous, next and skip buttons.
void BuildPopupPanelTutorial(engine::GameObject& root, PopupPanelTutorial& popup);

}  // namespace Tonvale::UI
