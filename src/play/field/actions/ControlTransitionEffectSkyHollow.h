#pragma once

#include "play/field/actions/ControlSkyHollowTransition.h"
#include "play/field/actions/ControlTransitionEffect.h"

namespace engine {
class RectTransform;
}

namespace Tonvale {
class ResolutionRectScale;
}

namespace Tonvale::UI {

// A transition picture of the partner track: placed by a pivot record; its hide fades in half the time and
// leaves the object shown.
class ControlTransitionEffectSkyHollow : public ControlTransitionEffect {
public:
    // Takes the record's first part, or its second.
    void Setup(const ControlSkyHollowTransition::SkyhollowActionPivot& pivot, bool isSecond);
    engine::Task<void> Hide() override;

    engine::Ref<engine::RectTransform> RectImage;
    engine::Ref<Tonvale::ResolutionRectScale> ResolutionRectScale;
};

}  // namespace Tonvale::UI
