#include "models/items/Sticker.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Sticker::Sticker(const JsonReader&) {}

}  // namespace Tonvale::Models
