#pragma once

#include <array>
#include <cstdint>

#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace Tonvale::UI {

// The song-select scene's tutorial: the track list, the track information, the category and the
// difficulty, each at its time point of the clip. Its button replays it on every press.
class ControlPlaylistTutorial : public ControlTimedStepTutorial {
public:
    enum class StepType : int32_t { StepWait = 0, StepTrackList = 1, StepTrackInfo = 2, StepCategory = 3, StepDifficulty = 4, StepEnd = 5 };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepTrackList = 1.0f;
    static constexpr float StepTrackInfo = 3.0f;
    static constexpr float StepCateogory = 5.0f;
    static constexpr float StepDifficulty = 7.0f;
    static constexpr float StepEnd = 9.0f;
    static constexpr std::array<float, 6> StepTimes = {StepWait, StepTrackList, StepTrackInfo, StepCateogory, StepDifficulty, StepEnd};

    ControlPlaylistTutorial() : ControlTimedStepTutorial(StepTimes) {}
};

}  // namespace Tonvale::UI
