#include "models/items/UserStickerInfo.h"

#include <optional>
#include <string>

#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserStickerInfo::UserStickerInfo(const JsonReader& node) {
    const std::string layout = node.TextOrEmpty("playDecoPlaceData");
    if (!layout.empty()) {
        const std::optional<JsonDocument> document = JsonDocument::Parse(layout);
        if (!document) JsonReader::Fail("playDecoPlaceData", "is not a sticker layout");
        StickerInfoList = JsonReader::Scoped("playDecoPlaceData", [&] { return Models::StickerInfoList(document->Root()); });
    }
    Order = node.Int("presetNumber");
}

}  // namespace Tonvale::Models
