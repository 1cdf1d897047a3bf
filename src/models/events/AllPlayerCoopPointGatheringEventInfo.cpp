/*
 * Builds the live state of a cooperative event from a reply, stamps it with the current time and
 * ranks the contributors.
 */
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// UpdatedRewardItem and EventID are not filled here; they stay empty and 0 until the event refresh
// sets them.
AllPlayerCoopPointGatheringEventInfo::AllPlayerCoopPointGatheringEventInfo(const JsonReader& node)
    : RankingUserProfileList(node.OptionalRecords<UserProfile>("rankingUserProfiles")),
      EventPoint(node.Int("totalPoint")),
      RTCount(node.Int("rtCount")),
      UserAllPlayerCoopPointGahteringEvent(
          node.OptionalRecord<UserAllPlayerCoopPointGatheringEvent>("userAllPlayerCoopPointGatheringEvent")),
      AllPlayerCoopPointGatheringEventRewards(
          node.OptionalRecords<AllPlayerCoopPointGatheringEventReward>("allPlayerCoopPointGatheringEventRewards")),
      LastUpdateTime(engine::Clock::UtcNow()) {
    // A stable sort keeps players with equal points in the order sent: 120, 300, 120 becomes 300,
    // then the first 120, then the second.
    std::stable_sort(RankingUserProfileList.begin(), RankingUserProfileList.end(),
                     [](const UserProfile& a, const UserProfile& b) { return a.EventPoint > b.EventPoint; });
}

}  // namespace Tonvale::Models
