#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace Tonvale::UI {

// How the note panel plays one chart: the scroll speed, the lanes and the note views made in advance.
class ControlIngameNotePanelConfig {
public:
    ControlIngameNotePanelConfig(float pixelsPerSecond, uint8_t laneCount, int32_t controlNoteCapacity,
                                 std::vector<std::vector<engine::KeyCode>> shortcuts = {})
        : PixelsPerSecond(pixelsPerSecond),
          LaneCount(laneCount),
          ControlNoteCapacity(controlNoteCapacity),
          Shortcuts(std::move(shortcuts)) {}

    void SetPixelsPerSecond(float value) { PixelsPerSecond = value; }

    // Field units per second of scroll time.
    float PixelsPerSecond;
    uint8_t LaneCount;
    int32_t ControlNoteCapacity;
    // Per lane, the key codes bound to it; carried with the config, the panel binds its keys itself.
    std::vector<std::vector<engine::KeyCode>> Shortcuts;
};

}  // namespace Tonvale::UI
