#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class PopupShopManager;
}

namespace Tonvale::Shop {

// The tabbed shop: its tab row, the sliding highlight, the four content panels, the back button, the
// opening clips and the touch blocker. No event banners: the carousel is the live events' widget.
void BuildPopupShopManager(engine::GameObject& root, UI::PopupShopManager& popup);

}  // namespace Tonvale::Shop
