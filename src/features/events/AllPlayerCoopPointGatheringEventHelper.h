#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/EventType.h"

namespace Tonvale::Helper {

// The point bonus of a cooperative event.
enum class AllPlayerCoopPointGatheringEventPointBonusType : int32_t { NONE = 0, BONUS_X2 = 1 };

struct ALLPLAYERCOOPPOINTGATHERINGEVENTCONSTANTS {
    static constexpr std::string_view BONUS_TYPE_X2 = "X2";
    static constexpr std::string_view ALLPLAYERCOOP_EVENT_NAME_DEDO = "coopevent.dedo";
};

// The cooperative event rules: its windows, its point bonus, the play's event type, the player's points
// and the guide shown once per account and event.
class AllPlayerCoopPointGatheringEventHelper {
public:
    // Released and now (UTC) from the open to the close date, both included: plays count.
    static bool IsAllPlayerCoopPointGatheringPlayEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        return event != nullptr && event->IsPlayEventReleased();
    }
    // Released and now (UTC) from the open to the reward end date, both included: the popup opens.
    static bool IsAllPlayerCoopPointGatheringRewardEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        return event != nullptr && event->IsRewardEventReleased();
    }
    // DEDO for "coopevent.dedo", NONE for every other key.
    static EventType GetEventTypeFromEventName(std::string_view eventName);
    // The player's own points in the stored event information; 0 without a record.
    static int32_t GetUserEventPoint();

    // Adds the key to the current account's list of events whose guide was shown; every other account
    // on the device keeps its own list.
    static void SaveAllPlayerCoopPointGatheringEventKey(const std::string& eventKey);
    static bool IsAllPlayerCoopPointGatheringEventShown(const std::string& eventKey);

    // The event's bonus is of that type and its bonus window is open now.
    static bool IsPointBonusTypeOpen(const Models::AllPlayerCoopPointGatheringEvent& event,
                                     AllPlayerCoopPointGatheringEventPointBonusType bonusType);
    // The event uses a bonus and now (UTC) lies within its bonus dates, both included.
    static bool IsPointBonusOpenFromTime(const Models::AllPlayerCoopPointGatheringEvent& event);
    static AllPlayerCoopPointGatheringEventPointBonusType GetPointBonusType(const Models::AllPlayerCoopPointGatheringEvent& event);
};

}  // namespace Tonvale::Helper
