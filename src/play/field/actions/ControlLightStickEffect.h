#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Stand-in until the character presentation lands: a character's light-stick effect, whose effect ends at
// once.
class ControlLightStickEffect : public engine::Component {
public:
    engine::Task<void> PlayEffect() { co_return; }
};

}  // namespace Tonvale::UI
