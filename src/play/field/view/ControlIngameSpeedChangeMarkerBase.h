#pragma once

#include <cstdint>
#include <memory>

#include "play/field/view/ControlIngameTriggerNoteBase.h"

namespace Tonvale::UI {

// The marker of a scroll-speed change: placed like any marker, then told the change's class.
class ControlIngameSpeedChangeMarkerBase : public ControlIngameTriggerNoteBase {
public:
    // Places the view, then shows the class the record carries in its parameterB.
    void Show(std::shared_ptr<PanelNoteInfo> entry) override;
    // A SpeedNoteType value.
    virtual void ShowMarker(int32_t speedNoteType) { (void)speedNoteType; }
    // The preview's sample of the marker.
    virtual void ShowMarkerUI() {}
};

}  // namespace Tonvale::UI
