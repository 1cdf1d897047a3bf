/*
 * Reads a cooperative event and tells whether its play or reward window is open. Both checks go
 * through one helper and differ just in the end date they pass, so the release state and the
 * opening date count for both.
 */
#include "models/events/AllPlayerCoopPointGatheringEvent.h"

#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AllPlayerCoopPointGatheringEvent::AllPlayerCoopPointGatheringEvent(const JsonReader& node) {
    EventID = node.Int("pk");
    EventKey = node.Text("eventKey");
    State = node.Enum<AllPlayerCoopPointGatheringEventStateType>("state");
    EventMaxPoint = node.Int("maxPoint");
    RTMaxCount = node.Int("rtMaxCount");
    PlayMoneyType = node.Text("playMoneyKey");
    PlayMoneyValue = node.Long("playMoneyValue");
    RTHyperLink = node.Text("rtHyperlink");
    OpenDate = node.Date("startDate");
    RewardEndDate = node.Date("rewardEndDate");
    CloseDate = node.Date("endDate");
    PointBonusType = node.TextOrEmpty("pointBonusType");
    // The flag is derived from the text, so a missing or empty bonus type turns the bonus off, and
    // the two dates below keep their default values.
    IsPointBonusUse = !PointBonusType.empty();
    if (IsPointBonusUse) {
        PointBonusStartDate = node.Date("pointBonusStartDate");
        PointBonusEndDate = node.Date("pointBonusEndDate");
    }
}

std::string AllPlayerCoopPointGatheringEvent::Name() const {
    // The event key completes the text key: an event key of "spring" looks up
    // allplayercooppointgateringevent.title.spring. The spelling of the prefix is part of the
    // lookup key.
    return RecordQueries::Localized(engine::Format("allplayercooppointgateringevent.title.{0}", EventKey));
}

bool AllPlayerCoopPointGatheringEvent::IsReleasedUntil(engine::DateTime end) const {
    if (State != AllPlayerCoopPointGatheringEventStateType::RELEASED) return false;
    // The clock is read once so that both comparisons use the same moment.
    const engine::DateTime now = engine::Clock::UtcNow();
    return OpenDate <= now && now <= end;
}

bool AllPlayerCoopPointGatheringEvent::IsPlayEventReleased() const { return IsReleasedUntil(CloseDate); }

bool AllPlayerCoopPointGatheringEvent::IsRewardEventReleased() const { return IsReleasedUntil(RewardEndDate); }

}  // namespace Tonvale::Models
