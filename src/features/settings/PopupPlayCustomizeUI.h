#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationController;

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class ControlStepTutorial;
class ControlPreventTouch;

// The play-customise popup's own controls, set in its template.
class PopupPlayCustomizeUI : public engine::Component {
public:
    // Hidden when the popup is created.
    engine::Ref<ControlStepTutorial> Tutorial;
    engine::Ref<Tonvale::UI::ControlPreventTouch> ControlPreventTouch;
    // Element i but the last plays the clip of AnimationUiType i; the last is the panel base.
    std::vector<engine::Ref<::AnimationController>> AnimationUIList;
    // Index = PanelSettingType.
    std::vector<engine::Ref<CButton>> ButtonSettingList;
    std::vector<engine::Ref<engine::RectTransform>> RectSelectedSettingUI;
    std::vector<engine::Ref<engine::RectTransform>> RectUnSelectedSettingUI;
    // The marker that slides under the chosen tab.
    engine::Ref<engine::RectTransform> RectSelectButtonUI;
    engine::Ref<CButton> ButtonBack;
};

}  // namespace Tonvale::UI
