#pragma once

#include "frame/settings/KeyboardInputData.h"

namespace Tonvale {

// The lane keys the player saved.
class KeyboardHelper {
public:
    // The default layout in arcade mode; otherwise the layout stored under "none" in the SettingKeyboard
    // setting, or, when none is stored or it cannot be read, the default layout, stored there first.
    static UI::KeyboardInputData GetKeyboardInputData();
};

}  // namespace Tonvale
