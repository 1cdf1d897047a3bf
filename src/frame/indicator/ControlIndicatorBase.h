#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "frame/popups/IndicatorFlags.h"

namespace Tonvale::UI {

// A part of the top bar: it decides from the flags which of its pieces show, and fades in and out.
class ControlIndicatorBase : public engine::Component {
public:
    virtual void SetIndicatorFlags(VodiVoza::UI::IndicatorFlags indicatorFlags) = 0;
    virtual engine::Task<void> AnimateFadeIn() = 0;
    virtual engine::Task<void> AnimateFadeOut() = 0;

    // For a guest: opens the sign-in popup and answers true. Without a user also true, with nothing opened.
    static bool OpenLoginForGuest();
};

}  // namespace Tonvale::UI
