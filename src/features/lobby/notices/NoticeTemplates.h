#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class PopupNotice;
}

namespace Tonvale::Lobby {

// The notice popup: the two tabs over the list of titles, the picture or text area, the ignore toggle,
// the outside links and the close button, with the tab-row template kept hidden.
void BuildPopupNotice(engine::GameObject& root, UI::PopupNotice& popup);

}  // namespace Tonvale::Lobby
