#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/effects/ControlCharacterEffectBase.h"

namespace Tonvale::UI {

class UTweener;

// One cheering light stick: after a random moment within half a second it fades in, 1.5 s later fades
// out, and 1 s after that it is switched off.
class ControlLightStick : public engine::Component {
public:
    static constexpr float MaxStartDelay = 0.5f;

    engine::Ref<UTweener> uTweenerFadeInLeft;
    engine::Ref<UTweener> uTweenerFadeOutLeft;
    engine::Ref<UTweener> uTweenerFadeInRight;
    engine::Ref<UTweener> uTweenerFadeOutRight;

    engine::Task<void> PlayLightStick();

private:
    engine::Delay wait1{1.5};
    engine::Delay wait2{1.0};
};

// The light sticks of a character: every stick starts at once on its own, and after 3 s the whole
// effect hides.
class ControlLightStickEffect : public ControlCharacterEffectBase {
public:
    static constexpr float Duration = 3.0f;

    std::vector<engine::Ref<ControlLightStick>> LightStickList;

    engine::Task<void> PlayEffect() override;

private:
    engine::Delay wait{Duration};
};

}  // namespace Tonvale::UI
