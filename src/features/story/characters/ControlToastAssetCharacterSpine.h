#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "frame/toasts/ControlToastAsset.h"

namespace Tonvale::UI {

class ControlCharacterSpineGraphic;

// A skill toast picture that shows the character as a skeletal animation, with its emotion, pose and
// effect.
class ControlToastAssetCharacterSpine : public ControlToastAsset {
public:
    engine::Ref<UI::ControlCharacterSpineGraphic> ControlCharacterSpineGraphic;
    int32_t Emotion = 0;
    int32_t Pose = 0;
    bool isEffectUse = false;
    int32_t Effect = 0;

    // The base placement, then the view set up unscaled, empty and transparent.
    void SetInit() override;
    // The view fades in moving, plays its emotion in a loop, takes its pose and, when used, its effect.
    void FadeIn() override;

protected:
    void CopyFrom(const engine::Component& original) override;
};

}  // namespace Tonvale::UI
