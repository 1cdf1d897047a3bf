#include "models/account/UserOpenContents.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserOpenContents::UserOpenContents(const JsonReader&) {}

}  // namespace Tonvale::Models
