#pragma once

#include <string>

#include "models/items/ItemCategoryType.h"

namespace Tonvale {

// Stand-in until the play-skin presets land: the item keys of the play-skin parts. Every player is
// served as a guest: the equipped part is the category's default.
class PlaySkinPartsHelper {
public:
    // "playnote.default" … "playhiteffect.default" for categories 451 to 459; any other logs an error
    // and gives "".
    static std::string GetSkinDefaultKey(Models::ItemCategoryType category);
    // The part equipped in the category.
    static std::string GetSkinPartKey(Models::ItemCategoryType category) { return GetSkinDefaultKey(category); }
};

}  // namespace Tonvale
