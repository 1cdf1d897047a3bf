#pragma once

namespace Tonvale::Models {
class AllPlayerCoopPointGatheringEvent;
}

namespace Tonvale::Helper {

// The event records do not carry their states and dates yet, so no reward period counts as open.
class TeamCompetitionEventHelper {
public:
    static bool IsTeamCompetitionRewardEventReleased() { return false; }
};

class AllPlayerCoopPointGatheringEventHelper {
public:
    static bool IsAllPlayerCoopPointGatheringRewardEventReleased(const Models::AllPlayerCoopPointGatheringEvent* event) {
        (void)event;
        return false;
    }
};

}  // namespace Tonvale::Helper
