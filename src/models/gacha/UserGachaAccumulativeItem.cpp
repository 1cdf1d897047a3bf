#include "models/UserGachaAccumulativeItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserGachaAccumulativeItem::UserGachaAccumulativeItem(const JsonReader&) {}

}  // namespace Tonvale::Models
