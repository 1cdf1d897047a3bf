#pragma once

#include <cstdint>

namespace Tonvale {

// The panel-edge and grade-line settings that match the panel orientation: the vertical settings while
// "PanelVertical" is on. Writing stores into the chosen setting only.
class IngamePanelHelper {
public:
    static int32_t PanelEdge();
    static void SetPanelEdge(int32_t value);
    static int32_t VisualGradeLine();
    static void SetVisualGradeLine(int32_t value);
};

}  // namespace Tonvale
