#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// The light of one lane, copied five times from the gear's lane template into the field's lanes.
class ControlIngameNotePanelLaneBase : public engine::Component {
public:
    // The lane was pressed (true) or released (false).
    virtual void SetPress(bool isDown) { (void)isDown; }
    virtual void Press() {}

    // Template flag: lanes at odd places among their siblings use the second look.
    bool OddEven = false;
    // The LaneLight setting, taken when the lane is made.
    bool panelLight = true;

protected:
    // When the lane is made: takes the LaneLight setting.
    void Awake() override;
};

}  // namespace Tonvale::UI
