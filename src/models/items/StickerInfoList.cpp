#include "models/items/StickerInfoList.h"

#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/Logger.h"
#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

StickerInfoList::StickerInfoList(const JsonReader& node) : ListInfo(node.OptionalRecords<StickerInfo>("ListInfo")) {}

StickerInfoList StickerInfoList::FromJsonText(std::string_view text, std::string_view origin) {
    const std::optional<JsonDocument> document = JsonDocument::Parse(text);
    if (!document) {
        engine::Logger::Error(engine::Format("{0} is not a sticker layout: not JSON", std::string(origin)));
        return {};
    }
    try {
        return StickerInfoList(document->Root());
    } catch (const std::exception& error) {
        engine::Logger::Error(engine::Format("{0} is not a sticker layout: {1}", std::string(origin), std::string(error.what())));
        return {};
    }
}

std::string StickerInfoList::ToJson() const {
    std::vector<StickerInfo> written;
    written.reserve(ListInfo.size());
    for (const StickerInfo& info : ListInfo) {
        if (info.IsFinite()) written.push_back(info);
        else engine::Logger::Error(engine::Format("sticker layout: left out the sticker {0}, whose place is not a finite number", info.Key));
    }
    return BodyJsonWriter().Raw("ListInfo", BodyJsonWriter::ArrayOf(std::span<const StickerInfo>(written))).ToString();
}

}  // namespace Tonvale::Models
