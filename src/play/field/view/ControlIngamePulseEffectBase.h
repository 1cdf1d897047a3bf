#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlPulseItemBase;

// The play-skin part that flashes on the beat and on the chart's pulse triggers; the base shows nothing.
class ControlIngamePulseEffectBase : public engine::Component {
public:
    virtual void InitPulse(bool isLunatic) { (void)isLunatic; }
    // One flash, asked for by the note panel.
    virtual void ShowPortal() {}
    // Destroys the part's object.
    virtual void DestroyCircleEffect();

    engine::Ref<ControlPulseItemBase> PulseTemplate;
    engine::Ref<ControlPulseItemBase> PulseUITemplate;
    // The visuals made from the templates.
    std::vector<engine::Ref<ControlPulseItemBase>> ControlPortalList;

protected:
    // A hidden copy of `source` under the part, set up for the play and kept in `ControlPortalList`.
    void AddPulseCopy(const ControlPulseItemBase& source, bool isLunatic);
};

// A pool of circles shown one after the other, from the last back to the first.
class ControlIngamePulseScaleAnimation : public ControlIngamePulseEffectBase {
public:
    // Makes `circlePool` hidden copies of the lunatic or the plain template.
    void InitPulse(bool isLunatic) override;
    void ShowPortal() override;

    engine::Ref<ControlPulseItemBase> LunaticPulseTemplate;
    int32_t index = 0;
    int32_t circlePool = 20;
};

// One particle visual, shown on every pulse.
class ControlIngamePulseParticleAnimation : public ControlIngamePulseEffectBase {
public:
    // Makes one hidden copy of the lunatic or the plain template.
    void InitPulse(bool isLunatic) override;
    void ShowPortal() override;

    engine::Ref<ControlPulseItemBase> LunaticPulseTemplate;
};

}  // namespace Tonvale::UI
