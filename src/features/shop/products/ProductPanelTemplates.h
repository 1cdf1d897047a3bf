#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class PopupShop;
}

namespace Tonvale::Shop {

// The product popup: its four tab panels over the frame and its seven detail panels above them.
void BuildPopupShop(engine::GameObject& root, UI::PopupShop& popup);

}  // namespace Tonvale::Shop
