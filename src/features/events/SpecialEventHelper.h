#pragma once

#include "models/events/SpecialEventType.h"

namespace engine {
class RandomGenerator;
}

namespace Tonvale::Helper {

// The server-windowed special event: whether a free play start may offer the event's look of the field.
// Every answer is read from the current User and MetaData at the call.
class SpecialEventHelper {
public:
    // The event of that type is open for this player; never for a guest.
    static bool IsSepcialEventOpen(SpecialEventType type);
    // The April-fools window of MetaData holds now (UTC, both ends included); never for a guest.
    static bool IsAprilFoolsDayEventOpen();
    // A fresh draw r in 0..99 on every call: the look applies when r is at least the event's percentage,
    // so 0 always applies and 100 never. `random` null draws from the shared generator.
    static bool IsSpecalEventApply(SpecialEventType type, engine::RandomGenerator* random = nullptr);
};

}  // namespace Tonvale::Helper
