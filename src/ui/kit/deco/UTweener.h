#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/render/Vector.h"

namespace Tonvale::UI {

// A tween set in a template: it moves one property of its object from `from` to `to` over `duration`
// seconds after `delay`, once, looping or back and forth, while the component is enabled. Code restarts
// it, plays it forward and switches it on or off.
class UTweener : public engine::Component {
public:
    enum class Property { Alpha, LocalScale, LocalRotationZ, LocalPosition };
    enum class LoopStyle { Once, Loop, PingPong };

    Property property = Property::Alpha;
    LoopStyle loopStyle = LoopStyle::Once;
    engine::Ease ease = engine::Ease::Linear;
    // Alpha and rotation read x; scale and position read all three.
    engine::Vector3 from;
    engine::Vector3 to;
    float delay = 0.0f;
    float duration = 1.0f;

    // Back to `from`, its delay to wait again.
    void ResetToBeginning();
    // Plays from where it stands towards `to`.
    void PlayForward();
    bool IsPlaying() const { return playing; }

protected:
    void Update() override;
    void CopyFrom(const engine::Component& original) override;

private:
    void Apply(float t);

    float elapsed = 0.0f;
    bool playing = false;
};

}  // namespace Tonvale::UI
