#include "models/gacha/GachaBonusItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaBonusItem::GachaBonusItem(const JsonReader&) {}

}  // namespace Tonvale::Models
