#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace Tonvale::UI {

// Hands the pointer's scroll-wheel events over it to a callback.
class ControlScrollHandler : public engine::Component, public engine::IScrollHandler {
public:
    using ScrollAction = std::function<void(engine::PointerEventData&)>;

    void SetScrollAction(ScrollAction action) { scrollAction = std::move(action); }
    void OnScroll(engine::PointerEventData& data) override {
        if (scrollAction) scrollAction(data);
    }

private:
    ScrollAction scrollAction;
};

}  // namespace Tonvale::UI
