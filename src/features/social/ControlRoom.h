#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Marks a friend room's content; it has nothing of its own.
class ControlRoom : public engine::Component {};

}  // namespace Tonvale::UI
