#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// The play background under the object tagged "BackRoot"; the scene manager keeps it, the frame
// calls nothing on it.
class ControlIngameBackground : public engine::Component {};

}  // namespace Tonvale::UI
