/*
 * Reads a course season, converting its dates to local time.
 */
#include "models/course/DarkAreaSeason.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaSeason::DarkAreaSeason(const JsonReader& node)
    : SeasonNumber(node.Int("value")),
      StartDateTime(node.Date("startDate").ToLocalTime()),
      EndDateTime(node.Date("endDate").ToLocalTime()) {
    // The Models:: qualifier is needed because the member of the same name hides the class here.
    if (node.Has("rewardListV3")) DarkAreaRewardInfo = node.Record<Models::DarkAreaRewardInfo>("rewardListV3");
}

}  // namespace Tonvale::Models
