#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class CImage;

// The "complete" stamp that lands on a finished mission.
class ControlCompleteStamp : public engine::Component {
public:
    engine::Ref<CImage> ImageStamp;

    // From transparent at scale 2 to opaque at 0.9, then settling at 1.
    void AnimationCompleteStamp();

private:
    engine::Sequence seqStamp;
};

}  // namespace Tonvale::UI
