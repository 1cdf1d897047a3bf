#pragma once

#include <string>

#include "models/items/ItemCategoryType.h"

namespace Tonvale::Models {

class Item;

// The nine part keys (item keys) of one play-skin preset; empty until set.
class PlaySkinInfo {
public:
    std::string PlaySkinScouterKey;
    std::string PlaySkinComboJudgeKey;
    std::string PlaySkinGearKey;
    std::string PlaySkinNoteKey;
    std::string PlaySkinBackgroundKey;
    std::string PlaySkinPulseEffectKey;
    std::string PlaySkinOffsetSignKey;
    std::string PlaySkinSpeedChangeMarkerKey;
    std::string PlaySkinHitEffectKey;

    // The field of a part category (451 to 459); none for any other.
    static std::string PlaySkinInfo::*FieldOf(ItemCategoryType category);

    // Every field from the part the play field would show now.
    void SetUserPlaySkinInfo();
    // The key of the category; "" with an error line for a category that is not a part.
    std::string GetPlayPartsKey(ItemCategoryType itemCategory) const;
    // Stores the item's key in the field of its category; an error line, nothing stored, for another.
    void SetPlayPartsKey(const Item& item);
};

}  // namespace Tonvale::Models
