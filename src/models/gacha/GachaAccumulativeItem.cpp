#include "models/GachaAccumulativeItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

GachaAccumulativeItem::GachaAccumulativeItem(const JsonReader&) {}

}  // namespace Tonvale::Models
