#include "models/course/UserDarkMoon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserDarkMoon::UserDarkMoon(const JsonReader&) {}

}  // namespace Tonvale::Models
