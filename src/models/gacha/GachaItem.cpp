#include "models/gacha/GachaItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaItem::GachaItem(const JsonReader&) {}

}  // namespace Tonvale::Models
