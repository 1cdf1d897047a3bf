#pragma once

#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameTriggerNoteBase.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The marker view of the bar grid: its line is shown for every bar.
class ControlIngameTriggerBpmBar : public ControlIngameTriggerNoteBase {
public:
    void Show(std::shared_ptr<PanelNoteInfo> entry) override;

    engine::Ref<engine::GameObject> PageBPM;
};

}  // namespace Tonvale::UI
