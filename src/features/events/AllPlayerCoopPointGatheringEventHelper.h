#pragma once

#include "models/events/AllPlayerCoopPointGatheringEvent.h"

namespace Tonvale::Helper {

// The cooperative event rules.
class AllPlayerCoopPointGatheringEventHelper {
public:
    static bool IsAllPlayerCoopPointGatheringRewardEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        return event != nullptr && event->IsRewardEventReleased();
    }
};

}  // namespace Tonvale::Helper
