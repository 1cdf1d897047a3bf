#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// The tutorial spotlight over the popups; tutorials fetch it from the popup manager. Its spotlight comes
// with the tutorials.
class ControlEventPopup : public engine::Component {};

}  // namespace Tonvale::UI
