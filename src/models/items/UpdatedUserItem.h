#pragma once

#include "models/items/ItemAmount.h"
#include "models/items/UserItem.h"

namespace Tonvale::Models {

class JsonReader;

// One changed holding that a reply reports: the holding after the change and what was gained.
class UpdatedUserItem {
public:
    // The holding from the nested "userItem"; the breakdown from this same node.
    explicit UpdatedUserItem(const JsonReader& node);

    Models::UserItem UserItem;
    Models::ItemAmount ItemAmount;
};

}  // namespace Tonvale::Models
