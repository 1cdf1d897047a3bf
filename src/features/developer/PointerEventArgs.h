#pragma once

#include <cstdint>

#include "engine/reactive/Subject.h"

namespace Tonvale {
class INoteInfoReadOnly;
}

namespace Tonvale::UI {

enum class MouseButton : int32_t {
    LEFT = 0,
    RIGHT = 1,
    MIDDLE = 2,
};

// A press or release on a chart panel: where (panel pixels from its bottom-left corner), which button,
// the chart time and lane under it and the record there.
struct PointerEventArgs {
    float X = 0.0f;
    float Y = 0.0f;
    UI::MouseButton MouseButton = UI::MouseButton::LEFT;
    int32_t ClickCount = 0;
    double Time = 0.0;  // song time in seconds
    uint8_t Lane = 0;
    const INoteInfoReadOnly* TargetNote = nullptr;
    bool TailPointered = false;
    bool IsDragged = false;
};

using PointerEvent = engine::Subject<PointerEventArgs>;

}  // namespace Tonvale::UI
