#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace Tonvale {

// Hears the pointer presses, releases and clicks on its object for another component. Added only to
// objects whose selectable already takes the presses, so that it never makes an object a target of its
// own (which would take the presses from a control above it).
class PointerRelay : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;

    void OnPointerDown(engine::PointerEventData& /*data*/) override {
        if (onDown) onDown();
    }
    void OnPointerUp(engine::PointerEventData& /*data*/) override {
        if (onUp) onUp();
    }
    void OnPointerClick(engine::PointerEventData& /*data*/) override {
        if (onClick) onClick();
    }
};

}  // namespace Tonvale
