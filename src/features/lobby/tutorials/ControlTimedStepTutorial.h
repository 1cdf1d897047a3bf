#pragma once

#include <span>

#include "ui/kit/tutorial/ControlStepTutorial.h"

namespace Tonvale::UI {

// A step tutorial whose step i shows time point i of a fixed table on its clip, and that lifts itself
// into the spotlight's touch root to play; its last step is the table's last entry.
class ControlTimedStepTutorial : public ControlStepTutorial {
public:
    void InitUI() override {
        MaxStep = static_cast<int>(stepTimes.size()) - 1;
        ControlStepTutorial::InitUI();
    }
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override {
        LiftSelfIntoTouchRoot();
        return ControlStepTutorial::PlayTutorial(fadeIndicator, autoClose);
    }
    void SetStep(int index) override {
        ControlStepTutorial::SetStep(index);
        JumpToStepTime(index, stepTimes);
    }

protected:
    explicit ControlTimedStepTutorial(std::span<const float> times) : stepTimes(times) {}

    std::span<const float> stepTimes;
};

}  // namespace Tonvale::UI
