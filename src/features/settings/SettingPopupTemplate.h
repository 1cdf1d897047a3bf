#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupSetting3;

// The settings popup: three tab toggles over their pages (sound and vibration, account, the rest),
// the close and play-customise buttons, and the spinner over it all.
void BuildPopupSetting3(engine::GameObject& root, PopupSetting3& popup);

}  // namespace Tonvale::UI
