#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlPulseItemBase;

// A ring of circles for templates: `ActiveCircle`, bound in a template, shows the next circle at most
// once every `timeInterval` seconds.
class ControlPortalCircles : public engine::Component {
public:
    // Shows the next copy, from the last back to the first, once `timeInterval` has passed since the last.
    void ActiveCircle();
    void SetLunatic(bool isLunatic) { (void)isLunatic; }

    int32_t circlePool = 20;
    engine::Ref<ControlPulseItemBase> controlPortalCircle;
    float timeInterval = 0.01f;
    float time = 0.0f;
    int32_t index = 0;
    // The hidden copies made when the component is created.
    std::vector<engine::Ref<ControlPulseItemBase>> circles;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tonvale::UI
