#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// An effect a character view carries. An effect is hidden while its object is inactive.
class ControlCharacterEffectBase : public engine::Component {
public:
    // Shows the effect; the base ends at once.
    virtual engine::Task<void> PlayEffect();
    virtual void Hide();
};

}  // namespace Tonvale::UI
