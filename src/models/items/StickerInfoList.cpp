/*
 * Reads a sticker layout one sticker at a time and writes it back, so that a bad entry costs that
 * entry and not the layout. FromJsonText parses the text and hands the root to the node
 * constructor, which logs and skips what does not read. ToJson leaves out stickers by the same
 * finite rule.
 */
#include "models/items/StickerInfoList.h"

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

StickerInfoList::StickerInfoList(const JsonReader& node) : StickerInfoList(node, "a sticker layout") {}

StickerInfoList::StickerInfoList(const JsonReader& node, std::string_view origin) {
    std::size_t index = 0;
    for (const JsonReader& element : node.Child("ListInfo").Each()) {
        // Counted before the checks, so the logged index is the place in the array: with element 1
        // left out, the next is still 2.
        const std::string at = std::to_string(index++);
        if (!element.IsObject()) {
            engine::Logger::Error(engine::Format("{0}: left out sticker {1}, which is not an object", std::string(origin), at));
            continue;
        }
        try {
            ListInfo.emplace_back(element);
        } catch (const RecordReadError& error) {
            engine::Logger::Error(engine::Format("{0}: left out sticker {1}, whose {2} {3}", std::string(origin), at, error.Path(), error.Reason()));
        }
    }
}

StickerInfoList StickerInfoList::FromJsonText(std::string_view text, std::string_view origin) {
    const std::optional<JsonDocument> document = JsonDocument::Parse(text);
    if (!document) {
        engine::Logger::Error(engine::Format("{0} is not a sticker layout: not JSON", std::string(origin)));
        return {};
    }
    // The nodes belong to `document`, so the stickers are read out while it is still in scope.
    return StickerInfoList(document->Root(), origin);
}

std::string StickerInfoList::ToJson() const {
    // The finite stickers are copied, so ListInfo itself keeps the ones left out of the text.
    std::vector<StickerInfo> written;
    written.reserve(ListInfo.size());
    for (const StickerInfo& info : ListInfo) {
        if (info.IsFinite()) written.push_back(info);
        else engine::Logger::Error(engine::Format("sticker layout: left out the sticker {0}, whose place is not a finite number", info.Key));
    }
    return BodyJsonWriter().Raw("ListInfo", BodyJsonWriter::ArrayOf(std::span<const StickerInfo>(written))).ToString();
}

}  // namespace Tonvale::Models
