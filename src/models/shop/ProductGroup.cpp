/*
 * Reads a product group and checks its sale period against the UTC clock on each call.
 */
#include "models/shop/ProductGroup.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ProductGroup::ProductGroup(const JsonReader& node) {
    ProductGroupID = node.Int("pk");
    Key = node.Text("key");
    IsTimeLimited = node.Bool("isTimeLimited");
    // Without a time limit the dates keep their defaults, which IsReleased does not look at.
    if (!IsTimeLimited) return;
    OpenDate = node.Date("openDate");
    CloseDate = node.Date("closeDate");
}

bool ProductGroup::IsReleased() const {
    if (!IsTimeLimited) return true;
    const engine::DateTime now = engine::Clock::UtcNow();
    return !(now < OpenDate) && !(now > CloseDate);
}

}  // namespace Tonvale::Models
