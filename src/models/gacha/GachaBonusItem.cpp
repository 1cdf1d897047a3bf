#include "models/gacha/GachaBonusItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaBonusItem::GachaBonusItem(const JsonReader& node)
    : ID(node.Int("pk")),
      ItemKey(node.Text("itemKey")),
      ItemAmount(node.Int("itemAmount")),
      GachaItemID(node.Int("GachaItemPk")) {}

}  // namespace Tonvale::Models
