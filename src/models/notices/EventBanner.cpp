/*
 * Reads an event banner from JSON: the base constructor takes the shared fields first, then the
 * body adds order, display window, template key and remaining-time flag.
 */
#include "models/notices/EventBanner.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

EventBanner::EventBanner(const JsonReader& node) : NoticeBannerBase(node) {
    Order = node.Int("order");
    OpenDate = node.Date("openDate");
    CloseDate = node.Date("closeDate");
    ActionTargetID = node.Long("targetID", 0);
    PrefabKey = node.TextOrEmpty("prefabKey");
    IsShowRemainTime = node.Bool("isShowRemainTime");
}

}  // namespace Tonvale::Models
