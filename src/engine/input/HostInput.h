#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/render/Vector.h"

namespace engine {

// Conversions a host applies to raw pointer events before it feeds them to Input.
namespace hostinput {

// A point in window coordinates (origin at the top left, y down, in the window's units, which may be
// smaller than pixels on a high-density display) as screen pixels: origin at the bottom left, y up.
Vector2 ScreenPointFromWindow(float x, float y, int32_t windowWidth, int32_t windowHeight, int32_t pixelWidth,
                              int32_t pixelHeight);
// A point given as fractions 0..1 of the window (origin at the top left) as screen pixels.
Vector2 ScreenPointFromNormalized(float x, float y, int32_t pixelWidth, int32_t pixelHeight);
// An event stamped `eventTicks` (milliseconds on the host's tick counter, which reads `nowTicks` at
// `nowSeconds` real time) on the real-time clock; never later than now.
double EventTime(double nowSeconds, uint32_t nowTicks, uint32_t eventTicks);

// Gives the host's pointers (fingers with arbitrary 64-bit ids, and the mouse) the lowest free finger
// ids 0..9, so that on a desktop the mouse alone is finger 0.
class FingerIds {
public:
    static constexpr int64_t kMouse = INT64_MIN;

    // The id for a pointer that went down; -1 when ten are already down.
    int32_t Begin(int64_t pointer);
    // The id of a pointer that is down; -1 for one that is not.
    int32_t Find(int64_t pointer) const;
    // Frees the pointer's id and returns it; -1 for a pointer that is not down.
    int32_t End(int64_t pointer);
    void Clear();

private:
    int64_t pointers[Input::kMaxTouches]{};
    bool used[Input::kMaxTouches]{};
};

}  // namespace hostinput

}  // namespace engine
