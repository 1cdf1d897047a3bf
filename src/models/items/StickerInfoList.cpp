#include "models/items/StickerInfoList.h"

#include <exception>
#include <optional>
#include <span>

#include "frame/util/Log.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

StickerInfoList::StickerInfoList(const JsonReader& node) : ListInfo(node.OptionalRecords<StickerInfo>("ListInfo")) {}

StickerInfoList StickerInfoList::FromJsonText(std::string_view text, std::string_view origin) {
    const std::optional<JsonDocument> document = JsonDocument::Parse(text);
    if (!document) {
        Log::Error("{0} is not a sticker layout: not JSON", std::string(origin));
        return {};
    }
    try {
        return StickerInfoList(document->Root());
    } catch (const std::exception& error) {
        Log::Error("{0} is not a sticker layout: {1}", std::string(origin), std::string(error.what()));
        return {};
    }
}

std::string StickerInfoList::ToJson() const {
    return BodyJsonWriter().Raw("ListInfo", BodyJsonWriter::ArrayOf(std::span<const StickerInfo>(ListInfo))).ToString();
}

}  // namespace Tonvale::Models
