#include "models/story/UserZovePart.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZovePart::UserZovePart(const JsonReader&) {}

}  // namespace Tonvale::Models
