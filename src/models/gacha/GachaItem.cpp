#include "models/GachaItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

GachaItem::GachaItem(const JsonReader&) {}

}  // namespace Tonvale::Models
