#pragma once

#include <array>
#include <cstdint>

#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace Tonvale::UI {

// The dark area's tutorial: three waiting points, then the pack choice, the difficulty, the start and
// the ranking. Going forward, step 2 is passed over: step 1 is followed by step 4, and step 3 is
// reached only by going back from step 4.
class ControlDarkAreaTutorial : public ControlTimedStepTutorial {
public:
    enum class StepType : int32_t {
        StepWait_1 = 0,
        StepWait_2 = 1,
        StepWait_3 = 2,
        StepWait_4 = 3,
        StepSelectPack = 4,
        StepDifficulty = 5,
        StepGameStart = 6,
        StepRanking = 7,
        StepEnd = 8,
    };

    static constexpr float StepWait_1 = 0.0f;
    static constexpr float StepWait_2 = 2.0f;
    static constexpr float StepWait_4 = 6.0f;
    static constexpr float StepSelectPack = 8.0f;
    static constexpr float StepDifficulty = 10.0f;
    static constexpr float StepGameStart = 12.0f;
    static constexpr float StepRanking = 14.0f;
    static constexpr float StepEnd = 16.0f;

    // Index 2 is never shown: SetStep sends it on to step 4.
    static constexpr std::array<float, 9> StepTimes = {StepWait_1,     StepWait_2,    StepSelectPack, StepWait_4, StepSelectPack,
                                                       StepDifficulty, StepGameStart, StepRanking,    StepEnd};

    ControlDarkAreaTutorial() : ControlTimedStepTutorial(StepTimes) {}

    void SetStep(int index) override {
        if (index == static_cast<int>(StepType::StepWait_3)) {
            CurrentStep = static_cast<int>(StepType::StepSelectPack);
            SetStep(CurrentStep);
            return;
        }
        ControlTimedStepTutorial::SetStep(index);
    }
};

}  // namespace Tonvale::UI
