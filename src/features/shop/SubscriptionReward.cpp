/*
 * Reads the two item keys from a JSON node; the border's key is "iconborderItemKey", with a
 * lower-case b.
 */
#include "features/shop/SubscriptionReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

SubscriptionReward::SubscriptionReward(const JsonReader& node)
    : IconItemKey(node.Text("iconItemKey")), BorderItemKey(node.Text("iconborderItemKey")) {}

}  // namespace Tonvale::Models
