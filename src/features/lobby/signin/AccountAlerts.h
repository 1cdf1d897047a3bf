#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

class Popup;

// The account popups' alerts: over the popup with the blinder, the top bar left as it is.
void ShowAccountAlert(std::string text);
// Shows the alert, waits until the player has closed it, then closes `popup` if it is still there.
engine::Task<void> AlertThenClosePopup(engine::Ref<Popup> popup, std::string text);

}  // namespace Tonvale::UI
