/*
 * Reads a saved layout that arrives as JSON text inside the node.
 */
#include "models/items/UserStickerInfo.h"

#include <optional>
#include <string>

#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserStickerInfo::UserStickerInfo(const JsonReader& node) {
    const std::string layout = node.TextOrEmpty("playDecoPlaceData");
    // Empty text is not JSON, so parsing it would log an error for a preset without stickers.
    if (!layout.empty()) StickerInfoList = Models::StickerInfoList::FromJsonText(layout, "playDecoPlaceData");
    Order = node.Int("presetNumber");
}

}  // namespace Tonvale::Models
