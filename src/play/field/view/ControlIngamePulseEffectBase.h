#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the pulse effects land: the play-skin part that flashes on the beat and on the chart's
// pulse triggers; the base shows nothing.
class ControlIngamePulseEffectBase : public engine::Component {
public:
    virtual void InitPulse(bool isLunatic) { (void)isLunatic; }
    // One flash, asked for by the note panel.
    virtual void ShowPortal() {}
    // Destroys the part's object.
    virtual void DestroyCircleEffect();
};

}  // namespace Tonvale::UI
