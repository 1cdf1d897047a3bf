#pragma once

#include "features/lobby/ControlStepTutorial.h"
#include "features/settings/PopupPlayCustomize.h"

namespace Tonvale::UI {

// The play customisation's first-visit tutorial; its steps come later. Until then it plays its clip
// through the step base.
class ControlPlayCustomizeTutorial : public ControlStepTutorial {
public:
    static constexpr int StepCount = 10;

    void InitUI() override {
        MaxStep = StepCount;
        ControlStepTutorial::InitUI();
    }

    engine::Ref<PopupPlayCustomize> PopupGlobalPanelSetting;
    bool isSettingChanging = false;
    PopupPlayCustomize::PanelSettingType lastPanelSetting = PopupPlayCustomize::PanelSettingType::PLAYSKIN;
};

}  // namespace Tonvale::UI
