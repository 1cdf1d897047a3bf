/*
 * Reads one draw result, which names its prize by key rather than by pk.
 */
#include "models/gacha/SelectedGachaItemInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

SelectedGachaItemInfo::SelectedGachaItemInfo(const JsonReader& node)
    : GachaItemKey(node.Text("gachaItemKey")), Amount(node.Amount<int32_t>("amount")), IsStarBit(node.Bool("isStarBit")) {}

}  // namespace Tonvale::Models
