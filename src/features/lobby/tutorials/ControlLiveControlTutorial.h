#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "features/lobby/tutorials/ControlTimedStepTutorial.h"

namespace Tonvale::UI {

class ControlSettingNotePanelUI;

// A tutorial of the play-field settings: it highlights the option pages in turn and shows what their
// sliders and toggles do by moving them. No screen plays it.
class ControlLiveControlTutorial : public ControlTimedStepTutorial {
public:
    enum class StepType : int32_t {
        StepWait = 0,
        StepLeftOption = 1,
        StepRightOptionPanel = 2,
        StepRightOptionSound = 3,
        StepRightOptionVisual = 4,
        StepRightOptionETC = 5,
        StepEnd = 6,
    };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepLeftOption = 1.0f;
    static constexpr float StepRightOptionPanel = 3.0f;
    static constexpr float StepRightOptionSound = 8.0f;
    static constexpr float StepRightOptionVisual = 13.0f;
    static constexpr float StepRightOptionETC = 21.0f;
    static constexpr float StepEnd = 25.0f;
    static constexpr std::array<float, 7> StepTimes = {StepWait,           StepLeftOption,        StepRightOptionPanel, StepRightOptionSound,
                                                       StepRightOptionVisual, StepRightOptionETC, StepEnd};
    // Every slider move of a demonstration.
    static constexpr float SliderMoveSeconds = 0.4f;

    ControlLiveControlTutorial() : ControlTimedStepTutorial(StepTimes) {}

    // Shows the overlay and puts the sliders and toggles at their starting values.
    void InitTutorial() override;
    void SetStep(int index) override;
    void TutorialEnd() override;

    // Enables shine `index` alone.
    void ShineEnable(int index);
    // Shows option page `index` alone, its tab marked on.
    void RightOptionPanelOnOff(int index);
    void TweenChangePanelOption();
    void TweenChangeSoundOption();
    void TweenChangeVisualOption();
    void TweenChangeETCOption();

    engine::Ref<ControlSettingNotePanelUI> UI;
    std::vector<engine::Ref<engine::GameObject>> ShineList;
    engine::Ref<engine::GameObject> RectTutorial;
    engine::Sequence SeqTween;

protected:
    void RegisterClipEvents() override;

private:
    // Replaces the running demonstration with a new empty one.
    engine::Sequence& NewDemonstration();
};

}  // namespace Tonvale::UI
