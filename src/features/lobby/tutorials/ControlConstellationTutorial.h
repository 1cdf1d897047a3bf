/*
 * Supplies the step times of a four-entry tutorial to the timed-step base, which does the rest.
 */
#pragma once

#include <array>
#include <cstdint>

#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace Tonvale::UI {

// The constellation character view's tutorial: the top-right information, then the left one.
class ControlConstellationTutorial : public ControlTimedStepTutorial {
public:
    enum class StepType : int32_t { StepWait = 0, StepTopRightInfo = 1, StepLeftInfo = 2, StepEnd = 3 };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepTopRightInfo = 2.0f;
    static constexpr float StepLeftInfo = 4.0f;
    static constexpr float StepEnd = 6.0f;
    // Kept in StepType order: StepLeftInfo is 2 and StepTimes[2] is 4.0. The array is static, so
    // it is ready before the base constructor receives it.
    static constexpr std::array<float, 4> StepTimes = {StepWait, StepTopRightInfo, StepLeftInfo, StepEnd};

    ControlConstellationTutorial() : ControlTimedStepTutorial(StepTimes) {}
};

}  // namespace Tonvale::UI
