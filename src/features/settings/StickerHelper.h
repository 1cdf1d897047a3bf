#pragma once

#include <cstdint>

#include "models/items/StickerInfoList.h"

namespace Tonvale {

// Stand-in until the sticker editor's presets land: the layout that a play shows, read from the account's
// saved layouts. Saving and choosing presets are not here.
class StickerHelper {
public:
    static constexpr int32_t MaxStickerCount = 10;

    // A signed-in player's layout of the preset that the UserStickerInfoIndex setting selects (none past
    // the list), without the stickers that the player does not hold unlocked. A guest's is empty; an
    // exhibition build's is the layout of the selected exhibition slot.
    static Models::StickerInfoList GetUserStickerData();
    // The layout stored in exhibition slot `index` (0 to 3); empty for any other slot or a stored text
    // that is not a layout.
    static Models::StickerInfoList GetFestivalStickerData(int32_t index);
};

}  // namespace Tonvale
