#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "models/account/UserProfile.h"
#include "models/events/AllPlayerCoopPointGatheringEventReward.h"
#include "models/events/UserAllPlayerCoopPointGatheringEvent.h"
#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The live state of a cooperative event: the contributors' ranking, the shared total, the second gauge,
// the player's contribution and the reward steps.
class AllPlayerCoopPointGatheringEventInfo {
public:
    explicit AllPlayerCoopPointGatheringEventInfo(const JsonReader& node);

    // Highest EventPoint first.
    std::vector<UserProfile> RankingUserProfileList;
    // The shared total.
    int32_t EventPoint = 0;
    int32_t RTCount = 0;
    std::optional<UserAllPlayerCoopPointGatheringEvent> UserAllPlayerCoopPointGahteringEvent;
    std::vector<AllPlayerCoopPointGatheringEventReward> AllPlayerCoopPointGatheringEventRewards;
    // Filled by the event refresh with the items its reply changed.
    std::vector<RewardItem> UpdatedRewardItem;
    // UTC time at which it was built.
    engine::DateTime LastUpdateTime;
    // The event it was read for; set by the event refresh.
    int32_t EventID = 0;
};

}  // namespace Tonvale::Models
