#include "models/ZovePart.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ZovePart::ZovePart(const JsonReader&) {}

}  // namespace Tonvale::Models
