#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Marks the part of a screen that belongs to play with a friend; it has nothing of its own.
class ControlPlayWithFriend : public engine::Component {};

}  // namespace Tonvale::UI
