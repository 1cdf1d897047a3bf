#include "models/catalogue/SubscriptionRotateSong.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

SubscriptionRotateSong::SubscriptionRotateSong(const JsonReader& node)
    : BasicTrackIDs(node.LongListOr("basic")), VovireTrackIDs(node.LongListOr("vovire")) {}

}  // namespace Tonvale::Models
