#include "models/UpdatedUserItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UpdatedUserItem::UpdatedUserItem(const JsonReader& node)
    : UserItem(node.Record<Models::UserItem>("userItem")), ItemAmount(node) {}

}  // namespace Tonvale::Models
