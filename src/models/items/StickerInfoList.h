#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/items/StickerInfo.h"

namespace Tonvale::Models {

class JsonReader;

// A sticker layout: the placed stickers in drawing order.
class StickerInfoList {
public:
    StickerInfoList() = default;
    // The layout object of a stored layout text: its "ListInfo" array; none gives an empty layout. A sticker
    // that does not read (not an object, a member of the wrong kind, a place that is not a finite float) is
    // left out, with one error line naming `origin`; the others are kept in their order.
    explicit StickerInfoList(const JsonReader& node);
    StickerInfoList(const JsonReader& node, std::string_view origin);

    // The layout of a stored text, read as above; a text that is not JSON gives an empty layout and one
    // error line naming `origin`.
    static StickerInfoList FromJsonText(std::string_view text, std::string_view origin);
    // The stored and sent text: {"ListInfo":[{"Key":…,"Rotataion":…,…}]}. A sticker whose place is not
    // finite is left out, with a log line: its text would not read back.
    std::string ToJson() const;

    std::vector<StickerInfo> ListInfo;
};

}  // namespace Tonvale::Models
