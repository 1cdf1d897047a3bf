/*
 * Constructs the claim without reading the element, so State stays NOT_GET.
 */
#include "models/gacha/UserGachaAccumulativeItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserGachaAccumulativeItem::UserGachaAccumulativeItem(const JsonReader&) {}

}  // namespace Tonvale::Models
