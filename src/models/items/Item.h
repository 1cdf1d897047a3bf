#pragma once

#include <cstdint>
#include <string>

#include "models/items/ItemCategoryType.h"
#include "models/items/ItemState.h"
#include "models/items/ProvideType.h"

namespace Tonvale::Models {

class JsonReader;

// A catalogue item: anything a player can own, named by a key that joins a category word and a name
// with a dot ("sfx.default").
class Item {
public:
    // No item yet: a widget's record before its setup.
    Item() = default;
    explicit Item(const JsonReader& node);

    // The localised name and description of the key.
    std::string Name() const;
    std::string Description() const;
    bool IsReleased() const { return State == ItemState::RELEASED || State == ItemState::RELEASED_ADDITIONAL_BUY; }

    int64_t ItemID = 0;
    std::string Key;
    bool IsNameHiddenInTitle = false;
    int32_t Order = 0;
    ItemState State = ItemState::UNRELEASED;
    ItemCategoryType Category = ItemCategoryType::STAR_FRAGMENT;
    // The root character the item belongs to; empty for none.
    std::string RootCharacterKey;
    bool IsHidden = false;
    // Not sent by the server; kept for callers that count items.
    int64_t Amount = 0;
    Models::ProvideType ProvideType = Models::ProvideType::ONCE;
};

}  // namespace Tonvale::Models
