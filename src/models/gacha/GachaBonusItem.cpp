#include "models/GachaBonusItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

GachaBonusItem::GachaBonusItem(const JsonReader&) {}

}  // namespace Tonvale::Models
