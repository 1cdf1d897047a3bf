#pragma once

#include "models/events/SpecialEventType.h"

namespace Tonvale::Helper {

// Stand-in until the special events land: no special event is open yet.
class SpecialEventHelper {
public:
    // The special event is open for this player.
    static bool IsSepcialEventOpen(SpecialEventType) { return false; }
    // The open special event applies to this start (a random draw).
    static bool IsSpecalEventApply(SpecialEventType) { return false; }
};

}  // namespace Tonvale::Helper
