#include "models/UserZovePart.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserZovePart::UserZovePart(const JsonReader&) {}

}  // namespace Tonvale::Models
