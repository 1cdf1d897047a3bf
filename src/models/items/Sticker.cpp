/*
 * Fills a catalogue sticker from its JSON node.
 */
#include "models/items/Sticker.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Sticker::Sticker(const JsonReader& node) : StickerItemKey(node.Text("stickerItemKey")) {
    if (!node.HasArray("belongs")) return;
    // The cast checks nothing: a number without an enumerator is kept as it is.
    for (const int32_t belong : node.IntList("belongs")) Belongs.push_back(static_cast<StickerBelong>(belong));
}

}  // namespace Tonvale::Models
