#include "models/UserDarkMoon.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserDarkMoon::UserDarkMoon(const JsonReader&) {}

}  // namespace Tonvale::Models
