/*
 * Reads the membership rotation from a JSON record: a track id list for each membership and the
 * period's two dates.
 */
#include "models/catalogue/SubscriptionRotateSong.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

SubscriptionRotateSong::SubscriptionRotateSong(const JsonReader& node)
    : BasicTrackIDs(node.LongList("basicTrackPks")),
      VovireTrackIDs(node.LongList("vovireTrackPks")),
      StartDate(node.Date("startDate")),
      EndDate(node.Date("endDate")) {}

}  // namespace Tonvale::Models
