#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace Tonvale::UI {

// One lane's panel of the touch-panel layout: pressed while a pointer that could click is over it.
class ControlTouchPanelTest : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void TouchOn() { DownCount += 1; }
    void TouchOff() { DownCount = DownCount > 0 ? DownCount - 1 : 0; }
    bool GetPress() const { return DownCount > 0; }

    // Its lane, set in the template.
    int32_t TestIndex = 0;
    int32_t DownCount = 0;
};

}  // namespace Tonvale::UI
