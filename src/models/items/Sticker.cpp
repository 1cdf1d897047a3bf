#include "models/Sticker.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Sticker::Sticker(const JsonReader&) {}

}  // namespace Tonvale::Models
