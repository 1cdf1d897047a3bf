#include "models/course/DarkAreaSeason.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaSeason::DarkAreaSeason(const JsonReader& node)
    : SeasonNumber(node.IntOr("value")),
      StartDateTime(node.DateOr("startDate").ToLocalTime()),
      EndDateTime(node.DateOr("endDate").ToLocalTime()) {}

}  // namespace Tonvale::Models
