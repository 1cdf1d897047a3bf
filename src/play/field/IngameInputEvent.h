#pragma once

#include <cstdint>

namespace Tonvale {

// One lane going down or up at a play time (ms).
class IngameInputEvent {
public:
    IngameInputEvent(bool isDown, uint8_t lane, int32_t timeMillisecond)
        : isDown(isDown), lane(lane), timeMillisecond(timeMillisecond) {}

    bool IsDown() const { return isDown; }
    uint8_t Lane() const { return lane; }
    int32_t TimeMillisecond() const { return timeMillisecond; }

private:
    bool isDown;
    uint8_t lane;
    int32_t timeMillisecond;
};

}  // namespace Tonvale
