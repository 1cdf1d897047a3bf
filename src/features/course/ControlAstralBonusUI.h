#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Stand-in until the course mode lands: the option popup's astral bonus widget of a course, with no
// bonus period and the injector off.
class ControlAstralBonusUI : public engine::Component {
public:
    // Shows the bonus state and starts its countdown; there is none to show yet.
    engine::Task<void> InitAstralBonus() { co_return; }
    // Whether the bonus period is over.
    bool GetRemainTimeIsEnd() const { return true; }

    bool isInjectOn = false;
};

}  // namespace Tonvale::UI
