#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace Tonvale::UI {

// The tap target of the timing calibration: raises its tap the moment a pointer lands on it, not when
// it is lifted. Its object needs a graphic that takes raycasts.
class ControlSyncButton : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::UiEvent<> OnTap;

    // Raises OnTap; a kind of button may do more.
    void OnPointerDown(engine::PointerEventData& data) override;
};

}  // namespace Tonvale::UI
