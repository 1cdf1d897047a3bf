#include "models/items/StickerInfoList.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

StickerInfoList::StickerInfoList(const JsonReader& node) : ListInfo(node.OptionalRecords<StickerInfo>("ListInfo")) {}

}  // namespace Tonvale::Models
