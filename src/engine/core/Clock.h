#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

// The wall clock the game reads for "now". It follows the system clock unless a test freezes it.
class Clock {
public:
    static DateTime UtcNow();
    // UtcNow() in the local time zone, Local kind.
    static DateTime Now();

    // Freezes the clock at `utc` (a Local value is converted to UTC; Unspecified is taken as UTC).
    static void SetFixed(DateTime utc);
    // Moves a frozen clock by `span`; on the system clock it shifts every later reading by `span`.
    static void Advance(TimeSpan span);
    static bool IsFixed();
    // Back to the system clock, unshifted.
    static void Reset();
};

}  // namespace engine
