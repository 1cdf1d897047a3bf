#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Stand-in until the lane effect views land: the hit effect of one lane, its common part only. The note
// panel makes one a lane from the play skin's template and calls it on every judgement of the lane.
class ControlIngameHitEffectBase : public engine::Component {
public:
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
