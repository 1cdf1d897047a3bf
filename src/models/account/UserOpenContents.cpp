#include "models/UserOpenContents.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserOpenContents::UserOpenContents(const JsonReader&) {}

}  // namespace Tonvale::Models
