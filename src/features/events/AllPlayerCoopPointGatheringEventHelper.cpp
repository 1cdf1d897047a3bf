#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"

#include "engine/core/Clock.h"

namespace Tonvale::Helper {

EventType AllPlayerCoopPointGatheringEventHelper::GetEventTypeFromEventName(std::string_view eventName) {
    return eventName == "coopevent.dedo" ? EventType::DEDO : EventType::NONE;
}

bool AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(const Models::AllPlayerCoopPointGatheringEvent& event,
                                                                  AllPlayerCoopPointGatheringEventPointBonusType bonusType) {
    if (!event.IsPointBonusUse) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (now < event.PointBonusStartDate || now > event.PointBonusEndDate) return false;
    const auto type = event.PointBonusType == "X2" ? AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2
                                                   : AllPlayerCoopPointGatheringEventPointBonusType::NONE;
    return type == bonusType;
}

}  // namespace Tonvale::Helper
