#pragma once

#include "engine/core/Component.h"
#include "frame/popups/IndicatorFlags.h"

namespace Tonvale::UI {

// Stand-in until the lab tutorials land: the lab's animated walk-through. Shown, it hides itself at once;
// it plays nothing, lifts no button and waits for none.
class ControlRozezuzTutorial : public engine::Component {
public:
    VodiVoza::UI::IndicatorFlags finishIndicatorFlags = VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE;
    bool ClickNext = false;

    void SetupIndicator(VodiVoza::UI::IndicatorFlags flags) { finishIndicatorFlags = flags; }
    // The lifted button goes back to its place; nothing is lifted here.
    void SetRectParentBack() {}
    bool IsShowing() const;
    void Show();
};

}  // namespace Tonvale::UI
