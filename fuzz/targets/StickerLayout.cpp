// A sticker layout as the server and the exhibition slots store it: read, written and read again. Every sticker
// read has a finite place, and the written text reads back to the same layout, so a layout saved after it was
// read loses nothing.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "models/items/StickerInfo.h"
#include "models/items/StickerInfoList.h"

namespace fuzz::StickerLayout {

namespace {

using Tonvale::Models::StickerInfo;
using Tonvale::Models::StickerInfoList;

// The typed form of the eight texts of one line each, the way the text constructor takes them.
void ReadTexts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 8) {
        const std::size_t end = text.find('\n', start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 8) return;
    try {
        const StickerInfo info(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], parts[7]);
        Require(info.IsFinite(), "a sticker read from texts has a finite place");
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

void Run(Input data) {
    ReadTexts(Text(data));
    const StickerInfoList layout = StickerInfoList::FromJsonText(Text(data), "fuzz");
    for (const StickerInfo& info : layout.ListInfo) Require(info.IsFinite(), "a sticker read has a finite place");
    const std::string written = layout.ToJson();
    const StickerInfoList again = StickerInfoList::FromJsonText(written, "fuzz");
    Require(again.ListInfo.size() == layout.ListInfo.size(), "a written layout reads back with every sticker");
    for (std::size_t i = 0; i < layout.ListInfo.size(); ++i) {
        const StickerInfo& a = layout.ListInfo[i];
        const StickerInfo& b = again.ListInfo[i];
        Require(a.Key == b.Key && a.Rotataion == b.Rotataion && a.Scale == b.Scale && a.Reversal == b.Reversal &&
                    a.PositionX == b.PositionX && a.PositionY == b.PositionY && a.Alpha == b.Alpha && a.Layer == b.Layer,
                "a written sticker reads back as it was");
    }
    Require(again.ToJson() == written, "a layout's text is stable");
}

std::vector<std::string> Seeds() {
    StickerInfoList layout;
    layout.ListInfo.emplace_back("playdeco.combo", 0, 100, false, 0.0f, 0.0f, 1.0f, true);
    layout.ListInfo.emplace_back("playdeco.star", 270, 55, true, 0.25f, -0.125f, 0.5f, false);
    layout.ListInfo.emplace_back("playdeco.moon", 359, 50, false, -0.4999f, 0.333333f, 0.01f, true);
    return {layout.ToJson(), R"({"ListInfo":[{"Key":"k"}]})", R"({"ListInfo":[]})", R"({"ListInfo":[{"Scale":"60","PositionX":"0.5"}]})",
            "k\n90\n60\nTrue\n0.5\n-0.5\n0.25\nfalse"};
}

std::vector<std::string> Generated() {
    return {R"({"ListInfo":[{"Key":"a","PositionX":1e39},{"Key":"b"}]})", R"({"ListInfo":[{"Key":"a","Alpha":-1e39}]})",
            R"({"ListInfo":[{"Key":"a","PositionY":"inf"}]})", R"({"ListInfo":[{"Key":"a","PositionX":"nan"}]})",
            "k\n0\n100\nfalse\ninf\n0\n1\ntrue", "k\n0\n100\nfalse\n0\nnan\n1\ntrue"};
}

}  // namespace fuzz::StickerLayout
