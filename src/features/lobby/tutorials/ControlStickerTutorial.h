#pragma once

#include <array>
#include <cstdint>

#include "engine/anim/Sequence.h"
#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

class ControlSettingNotePanelUI;

// A tutorial of the sticker editor: choosing, moving and setting a sample sticker (RectMoveObject[0]),
// saving, the sample list. No screen plays it.
class ControlStickerTutorial : public ControlTimedStepTutorial {
public:
    enum class StepType : int32_t { StepWait = 0, StepSelectSticker = 1, StepControlSticker = 2, StepSave = 3, StepSampleSticker = 4, StepEnd = 5 };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepSelectSticker = 1.0f;
    static constexpr float StepControlSticker = 4.0f;
    static constexpr float StepSave = 9.0f;
    static constexpr float StepSampleSticker = 11.0f;
    static constexpr float StepEnd = 13.0f;
    static constexpr std::array<float, 6> StepTimes = {StepWait, StepSelectSticker, StepControlSticker, StepSave, StepSampleSticker, StepEnd};
    // Every move of the demonstration.
    static constexpr float MoveSeconds = 0.4f;

    ControlStickerTutorial() : ControlTimedStepTutorial(StepTimes) {}

    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;
    // The scale slider at 1, rotation and alpha at 0.
    void InitTutorial() override;
    void SetStep(int index) override;
    void TutorialEnd() override;

    // Moves, scales, turns and fades the sample sticker with its sliders.
    void TweenControlSticker();

    engine::Ref<ControlSettingNotePanelUI> UI;
    engine::Ref<engine::Image> ImageTutorialSticker;
    engine::Sequence SeqControlSticker;

protected:
    void RegisterClipEvents() override;
};

}  // namespace Tonvale::UI
