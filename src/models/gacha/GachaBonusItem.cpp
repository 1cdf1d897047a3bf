/*
 * Reads one bonus from its JSON element and ties it to a drawn prize through GachaItemPk.
 */
#include "models/gacha/GachaBonusItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaBonusItem::GachaBonusItem(const JsonReader& node)
    : ID(node.Id<int32_t>("pk")),
      ItemKey(node.Text("itemKey")),
      ItemAmount(node.Amount<int32_t>("itemAmount")),
      GachaItemID(node.Id<int32_t>("GachaItemPk")) {}

}  // namespace Tonvale::Models
