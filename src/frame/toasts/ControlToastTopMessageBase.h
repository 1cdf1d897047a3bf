#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tonvale::Models {
class ToastTopMessageInfo;
}

namespace Tonvale::UI {

// The view of one kind of top banner, reused for every banner of that kind.
class ControlToastTopMessageBase : public engine::Component {
public:
    // Fills and places the view for `info`, and activates it.
    virtual void InitToastTopMessage(const Models::ToastTopMessageInfo& info) = 0;
    // Slides the banner in.
    virtual engine::Task<void> ShowToastTopMessage() = 0;
    // Holds it, slides it out and deactivates the view.
    virtual engine::Task<void> HideToastTopMessage() = 0;
};

}  // namespace Tonvale::UI
