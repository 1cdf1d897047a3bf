#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

enum class AllPlayerCoopPointGatheringEventStateType : int32_t { UNRELEASED = 0, RELEASED = 1 };

// An all-player cooperative event: a play window from OpenDate to CloseDate and a reward window from
// OpenDate to RewardEndDate.
class AllPlayerCoopPointGatheringEvent {
public:
    explicit AllPlayerCoopPointGatheringEvent(const JsonReader& node);

    std::string Name() const;
    // Released and within the window now (UTC), both ends included.
    bool IsPlayEventReleased() const;
    bool IsRewardEventReleased() const;

    int32_t EventID = 0;
    // Names the event's texts and assets.
    std::string EventKey;
    AllPlayerCoopPointGatheringEventStateType State = AllPlayerCoopPointGatheringEventStateType::UNRELEASED;
    int32_t EventMaxPoint = 0;
    int32_t RTMaxCount = 0;
    std::string PlayMoneyType;
    int64_t PlayMoneyValue = 0;
    std::string RTHyperLink;
    engine::DateTime OpenDate;
    engine::DateTime RewardEndDate;
    engine::DateTime CloseDate;
    // Empty when the event has no point bonus; then the bonus dates are not read.
    std::string PointBonusType;
    bool IsPointBonusUse = false;
    engine::DateTime PointBonusStartDate;
    engine::DateTime PointBonusEndDate;

private:
    bool IsReleasedUntil(engine::DateTime end) const;
};

}  // namespace Tonvale::Models
