#pragma once

#include <cstdint>

namespace Tonvale::UI {

// The play field's shared geometry, also read by the play-field settings screen.
class IngamePanelConstants {
public:
    static constexpr int32_t PanelDefaultEdge = 480;
    static constexpr int32_t PanelVerticalEdge = 720;
    static constexpr int32_t MaxVisualHeightDefualt = 300;
    static constexpr int32_t MaxVisualHeightVertical = 600;
    static constexpr int32_t MaxSystemHightInterval = 150;
    static constexpr int32_t PanelLaneOffsetMaxTop = 5094;

    // By the PanelVertical setting: the vertical field's value when it is on.
    static int32_t PanelEdge();
    static int32_t VisualHeight();
};

}  // namespace Tonvale::UI
