/*
 * Splits one node in two: a nested record and the members beside it.
 */
#include "models/items/UpdatedUserItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UpdatedUserItem::UpdatedUserItem(const JsonReader& node)
    : UserItem(node.Record<Models::UserItem>("userItem")), ItemAmount(node) {}

}  // namespace Tonvale::Models
