#pragma once

#include <cstdint>

#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "features/settings/PopupPlayCustomize.h"

namespace Tonvale::UI {

// The play customisation's first-visit tutorial: it shows the play-skin, sticker and detail panels
// in turn, switching the popup's panel itself at each change step and going on by itself once the
// new panel is in place. At its end the panel the player had open comes back.
class ControlPlayCustomizeTutorial : public ControlStepTutorial {
public:
    enum class TutorialStepType : int32_t {
        StepWait = 0,
        StepChangePlaySkin = 1,
        StepPlaySkin_1 = 2,
        StepPlaySkin_2 = 3,
        StepChangeSticker = 4,
        StepSticker_1 = 5,
        StepSticker_2 = 6,
        StepChangeDetail = 7,
        StepDetail_1 = 8,
        StepDetail_2 = 9,
        StepDetail_3 = 10,
    };

    static constexpr float StepWait = 0.0f;
    static constexpr float StepChangePlaySkin = 1.0f;
    static constexpr float StepPlaySkin_1 = 2.5f;
    static constexpr float StepPlaySkin_2 = 3.5f;
    static constexpr float StepChangeSticker = 4.5f;
    static constexpr float StepSticker_1 = 6.0f;
    static constexpr float StepSticker_2 = 7.0f;
    static constexpr float StepChangeDetail = 8.0f;
    static constexpr float StepDetail_1 = 9.5f;
    static constexpr float StepDetail_2 = 10.5f;
    static constexpr float StepDetail_3 = 11.5f;

    void InitUI() override;
    engine::Task<void> PlayTutorial(bool fadeIndicator, bool autoClose) override;
    void SetStep(int index) override;
    // Ignored while a panel switch runs.
    void ClickButtonNextStep() override;
    // Puts back the panel that was open, then stops the clip.
    void TutorialEnd() override;

    // Shows `setting`'s panel, then goes on to the step after the change step.
    engine::Task<void> ChangePanelSetting(PopupPlayCustomize::PanelSettingType setting);
    engine::Task<void> PanelSettingTutorialEnd();

    engine::Ref<PopupPlayCustomize> PopupGlobalPanelSetting;
    bool isSettingChanging = false;
    PopupPlayCustomize::PanelSettingType lastPanelSetting = PopupPlayCustomize::PanelSettingType::PLAYSKIN;

private:
    // A change step: lift the panel area, jump, and start the switch unless one runs.
    void ChangeStep(float seconds, PopupPlayCustomize::PanelSettingType setting);
    static engine::Task<void> ChangePanelSettingCore(engine::Ref<ControlPlayCustomizeTutorial> self,
                                                     PopupPlayCustomize::PanelSettingType setting);
    static engine::Task<void> PanelSettingTutorialEndCore(engine::Ref<ControlPlayCustomizeTutorial> self);
};

}  // namespace Tonvale::UI
