#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "models/items/ItemAmount.h"
#include "models/items/RewardCategory.h"

namespace Tonvale::Models {

class JsonReader;

// One reward, price or cost line: an item key, an amount and the category it is shown in.
class RewardItem {
public:
    // The category derived from the key; the breakdown holds `value` as its total and default share.
    RewardItem(std::string key, int64_t value);
    // A "showMethod" that the server sends is the category as it stands; without one it is derived.
    explicit RewardItem(const JsonReader& node);

    const std::string& Key() const { return key; }
    // Derives Category from the first word of `key`.
    void SetCategory(std::string_view key) { Category = CategoryFromKey(key); }
    // The category of an item key: its word before the first ".", in any letter case; OTHER for a word
    // that names none.
    static RewardCategory CategoryFromKey(std::string_view key);

    RewardCategory Category = RewardCategory::NONE;
    int64_t Value = 0;
    Models::ItemAmount ItemAmount;

private:
    std::string key;
};

}  // namespace Tonvale::Models
