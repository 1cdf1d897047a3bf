/*
 * Turns a host's raw pointer positions, millisecond stamps and 64-bit pointer ids into the
 * bottom-left pixel points, real-time seconds and small finger ids that Input works with.
 */
#include "engine/input/HostInput.h"

namespace engine::hostinput {

Vector2 ScreenPointFromWindow(float x, float y, int32_t windowWidth, int32_t windowHeight, int32_t pixelWidth,
                              int32_t pixelHeight) {
    // A window without a size gives no scale, so its units are taken as pixels and y alone is
    // flipped.
    if (windowWidth <= 0 || windowHeight <= 0) return {x, static_cast<float>(pixelHeight) - y};
    float scaleX = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    float scaleY = static_cast<float>(pixelHeight) / static_cast<float>(windowHeight);
    // Point (100, 50) in an 800x600 window of 1600x1200 pixels scales by 2 and becomes (200,
    // 1100).
    return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
}

Vector2 ScreenPointFromNormalized(float x, float y, int32_t pixelWidth, int32_t pixelHeight) {
    return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
}

double EventTime(double nowSeconds, uint32_t nowTicks, uint32_t eventTicks) {
    // Unsigned difference: correct across the counter's wrap-around.
    uint32_t age = nowTicks - eventTicks;
    // Stamp 20 at tick 5 wraps to an age of 4294967281, which lands here.
    if (age > 0x7fffffffu) return nowSeconds;  // stamped "after" now: take it as now
    return nowSeconds - static_cast<double>(age) / 1000.0;
}

int32_t FingerIds::Begin(int64_t pointer) {
    if (int32_t known = Find(pointer); known >= 0) return known;
    for (int32_t i = 0; i < Input::kMaxTouches; ++i) {
        if (used[i]) continue;
        used[i] = true;
        pointers[i] = pointer;
        return i;
    }
    return -1;
}

int32_t FingerIds::Find(int64_t pointer) const {
    for (int32_t i = 0; i < Input::kMaxTouches; ++i)
        if (used[i] && pointers[i] == pointer) return i;
    return -1;
}

int32_t FingerIds::End(int64_t pointer) {
    int32_t id = Find(pointer);
    // The stale pointer value may stay, since Find checks the flag first.
    if (id >= 0) used[id] = false;
    return id;
}

void FingerIds::Clear() {
    for (bool& slot : used) slot = false;
}

}  // namespace engine::hostinput
