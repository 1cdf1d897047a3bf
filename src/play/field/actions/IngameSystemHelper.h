#pragma once

#include <cstdint>

namespace Tonvale::UI {
class ControlIngameNotePanel;
}

namespace Tonvale {

// Runs the chart's SYSTEM records: the play-field panel fades and the all-notes-ended check.
class IngameSystemHelper {
public:
    // Seconds of a panel fade.
    static constexpr float defaultDuration = 1.0f;

    // One SYSTEM record: 0 fades the panel out, 1 back to the PanelBaseAlpah setting, 2 runs the panel's
    // game-end callback when set; any other value does nothing. `paramB` is not used.
    static void DoIngameSystem(UI::ControlIngameNotePanel& panel, int32_t paramA, int32_t paramB);
    static void PanelFadeOut(UI::ControlIngameNotePanel& panel);
    static void PanelFadeUserConfigs(UI::ControlIngameNotePanel& panel);
};

}  // namespace Tonvale
