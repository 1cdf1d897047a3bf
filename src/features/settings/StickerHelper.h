#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "models/items/StickerInfoList.h"

namespace Tonvale {

namespace Models {
class Item;
}

// Which sticker layout this device shows, saving it, the limit alert and the sticker list's filter.
class StickerHelper {
public:
    // The most stickers in one layout.
    static constexpr int32_t MaxStickerCount = 10;

    // How a save ended: stored, and the server's message.
    struct SaveOutcome {
        bool IsSucceed = false;
        std::string Message;
    };

    // The layout of the preset that UserStickerInfoIndex selects, after the stickers the player no longer
    // owns were taken out of the preset itself (in place, the others keep their order). A guest's is empty
    // (the exhibition build: the selected exhibition slot); so is that of an index past the presets.
    static Models::StickerInfoList GetUserStickerData();
    // Exhibition slot `index` (0 to 3); any other index, an empty or a broken text gives an empty layout.
    static Models::StickerInfoList LoadFestivalSticker(int32_t index);
    // The layout texts of presets 0 to 3 into the four exhibition slots (those that exist).
    static void SaveFestivalSticker();
    // Sends the layout as the current preset; a guest's sends nothing and is not stored.
    static engine::Task<SaveOutcome> SaveSticker(Models::StickerInfoList infoList);
    // The alert of a full layout; ends when it is closed.
    static engine::Task<void> PopupMaxSticker();
    // Whether the sticker list shows this sticker under the filter settings.
    static bool IsStickerPassFilter(const Models::Item& itemSticker);
};

}  // namespace Tonvale
