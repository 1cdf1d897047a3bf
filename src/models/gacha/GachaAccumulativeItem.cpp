/*
 * Constructs the accumulative reward without reading the element, so the header defaults stand.
 */
#include "models/gacha/GachaAccumulativeItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

GachaAccumulativeItem::GachaAccumulativeItem(const JsonReader&) {}

}  // namespace Tonvale::Models
