#include "models/account/UserOpenContents.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserOpenContents::UserOpenContents(const JsonReader& node) : OpenContents(node.TextOrEmpty("key")) {}

}  // namespace Tonvale::Models
