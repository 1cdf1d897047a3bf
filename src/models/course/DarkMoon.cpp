#include "models/DarkMoon.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

DarkMoon::DarkMoon(const JsonReader& node) : SpecialMapID(node.LongOr("specialMapPk")) {}

}  // namespace Tonvale::Models
