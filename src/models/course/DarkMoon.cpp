#include "models/course/DarkMoon.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkMoon::DarkMoon(const JsonReader& node) : SpecialMapID(node.LongOr("specialMapPk")) {}

}  // namespace Tonvale::Models
