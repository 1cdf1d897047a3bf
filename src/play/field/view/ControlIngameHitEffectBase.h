#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// The hit effect of one lane. The note panel makes one a lane from the play skin's template and calls it
// on every judgement of the lane; the kinds choose how a hit looks.
class ControlIngameHitEffectBase : public engine::Component {
public:
    // The field's tilt, in degrees, that laid effects are turned by.
    static constexpr float PanelAngle = 50.0f;

    virtual void Play(bool isLongNote) { (void)isLongNote; }
    virtual void SetStandEffect(bool isStand) { (void)isStand; }
    // Clears the hold, takes the Vfx setting and, with OddEven, whether this copy sits at an odd place.
    virtual void InitHitEffect();
    // A tap (false, false), a hold's head (true, false) or its tail (true, true).
    virtual void Hit(bool isLongNote, bool longEnd);
    virtual void Miss() { Stop(); }
    // Hides the effect.
    virtual void Stop();

    // Template flags: can stand upright on the tilted field; drawn in front of the field; alternate looks.
    bool IsStandEffect = false;
    bool IsFrontLayer = false;
    bool OddEven = false;
    // A hold is being held on the lane.
    bool isLong = false;
    bool isEven = false;
    bool vfxEffect = true;
};

}  // namespace Tonvale::UI
