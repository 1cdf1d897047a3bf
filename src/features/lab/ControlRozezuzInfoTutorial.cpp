/*
 * Plays the lab's info tutorial by tying step numbers to the clip times in StepTimes.
 */
#include "features/lab/ControlRozezuzInfoTutorial.h"

namespace Tonvale::UI {

engine::Task<void> ControlRozezuzInfoTutorial::PlayTutorial(bool fadeIndicator, bool autoClose) {
    LiftSelfIntoTouchRoot();
    return ControlStepTutorial::PlayTutorial(fadeIndicator, autoClose);
}

void ControlRozezuzInfoTutorial::InitUI() {
    MaxStep = static_cast<int>(StepType::StepEnd);
    ControlStepTutorial::InitUI();
}

void ControlRozezuzInfoTutorial::SetStep(int step) {
    ControlStepTutorial::SetStep(step);
    JumpToStepTime(step, StepTimes);
    // Comes after the base call so that the moved-on value stands: SetStep(2) jumps to 3.0 s and
    // leaves CurrentStep at 3.
    if (step == static_cast<int>(StepType::StepMissionClear) || step == static_cast<int>(StepType::StepComplete2)) CurrentStep = step + 1;
}

}  // namespace Tonvale::UI
