#pragma once

#include <array>
#include <cstdint>

#include "ui/kit/tutorial/ControlStepTutorial.h"

namespace Tonvale::UI {

// The lab's seven-step explanation, opened by the info button: each step puts the clip at its time
// point; the mission-clear and the second completion steps go on to their loops, so the next press
// after them shows steps 4 and 7.
class ControlRozezuzInfoTutorial : public ControlStepTutorial {
public:
    enum class StepType : int32_t {
        StepWait = 0,
        StepMission = 1,
        StepMissionClear = 2,
        StepMissionClearLoop = 3,
        StepComplete = 4,
        StepComplete2 = 5,
        StepComplete2Loop = 6,
        StepEnd = 7,
    };
    static constexpr float StepWait = 0.0f;
    static constexpr float StepMission = 1.0f;
    static constexpr float StepMissionClear = 3.0f;
    static constexpr float StepMissionClearLoop = 4.0f;
    static constexpr float StepComplete = 6.0f;
    static constexpr float StepComplete2 = 8.0f;
    static constexpr float StepComplete2Loop = 9.0f;
    static constexpr float StepEnd = 11.0f;
    static constexpr std::array<float, 8> StepTimes = {StepWait,     StepMission,   StepMissionClear,  StepMissionClearLoop,
                                                       StepComplete, StepComplete2, StepComplete2Loop, StepEnd};

    // Lifts itself above the event overlay's touch root, then plays from step 0.
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;
    // Seven steps after the first.
    void InitUI() override;
    void SetStep(int step) override;
};

}  // namespace Tonvale::UI
