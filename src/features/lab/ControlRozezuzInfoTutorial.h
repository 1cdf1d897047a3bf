#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::UI {

// Stand-in until the lab tutorials land: the lab's seven-step explanation. It plays no step and ends
// at once.
class ControlRozezuzInfoTutorial : public engine::Component {
public:
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) {
        (void)fadeIndicator;
        (void)autoClose;
        co_return;
    }
};

}  // namespace Tonvale::UI
