#include "models/story/ZovePart.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ZovePart::ZovePart(const JsonReader&) {}

}  // namespace Tonvale::Models
