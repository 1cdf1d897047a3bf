#pragma once

#include <string_view>

#include "models/events/EventType.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"

namespace Tonvale::Helper {

// The point bonus of a cooperative event.
enum class AllPlayerCoopPointGatheringEventPointBonusType : int32_t { NONE = 0, BONUS_X2 = 1 };

// The cooperative event rules.
class AllPlayerCoopPointGatheringEventHelper {
public:
    static bool IsAllPlayerCoopPointGatheringRewardEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        return event != nullptr && event->IsRewardEventReleased();
    }
    // DEDO for "coopevent.dedo", NONE for every other key.
    static EventType GetEventTypeFromEventName(std::string_view eventName);
    // The event uses a point bonus of that type and now (UTC) lies within its bonus dates.
    static bool IsPointBonusTypeOpen(const Models::AllPlayerCoopPointGatheringEvent& event,
                                     AllPlayerCoopPointGatheringEventPointBonusType bonusType);
};

}  // namespace Tonvale::Helper
