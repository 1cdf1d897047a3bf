#pragma once

#include "models/AllPlayerCoopPointGatheringEvent.h"

namespace Tonvale::Helper {

// The team event's record does not carry its state and dates yet, so its reward period never counts
// as open.
class TeamCompetitionEventHelper {
public:
    static bool IsTeamCompetitionRewardEventReleased() { return false; }
};

class AllPlayerCoopPointGatheringEventHelper {
public:
    static bool IsAllPlayerCoopPointGatheringRewardEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        return event != nullptr && event->IsRewardEventReleased();
    }
};

}  // namespace Tonvale::Helper
