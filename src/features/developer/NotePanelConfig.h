#pragma once

#include <cstdint>

#include "engine/render/Color.h"

namespace Tonvale::UI {

// How a chart panel draws and reads its pointer: the lane count, the grid and its colours, the lane
// lines, the note heights and the lane flashes.
class NotePanelConfig {
public:
    explicit NotePanelConfig(uint8_t laneCount) : laneCount(laneCount) {}

    uint8_t LaneCount() const { return laneCount; }

    float DoubleClickRange = 0.0f;          // pixels
    float DoubleClickTimeThreshold = 0.2f;  // seconds
    bool ShowBeat = true;
    bool ShowBar = true;
    int32_t Subdivide = 1;  // grid lines per beat
    engine::Color BeatSubdivideColor{0.3f, 0.3f, 0.0f, 1.0f};
    engine::Color BeatColor{0.6f, 0.6f, 0.0f, 1.0f};
    engine::Color BarColor{0.6f, 1.0f, 0.0f, 1.0f};
    engine::Color GridColorMultiplyWhenHide{1.0f, 0.5f, 1.0f, 0.5f};
    bool ShowLaneSplit = true;
    engine::Color LaneSplitColor{0.75f, 0.75f, 0.75f, 1.0f};
    bool SmoothScroll = false;
    float HeadHeightPixel = 20.0f;
    float TailHeightPixel = 8.0f;
    bool ShowGrid = true;
    bool ShowLaneFx = false;
    engine::Color LaneFxColor{1.0f, 0.0f, 0.0f, 0.3f};

private:
    uint8_t laneCount;
};

}  // namespace Tonvale::UI
