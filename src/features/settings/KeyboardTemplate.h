#pragma once

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class PopupSettingKeyboard;

// The lane-key popup: five lane rows with their chips, add and reset buttons, the reset-all and save
// buttons, and the press-a-key overlay over the rows.
void BuildPopupSettingKeyboard(engine::GameObject& root, PopupSettingKeyboard& popup);

}  // namespace Tonvale::UI
