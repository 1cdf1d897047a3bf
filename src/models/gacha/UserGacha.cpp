#include "models/gacha/UserGacha.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserGacha::UserGacha(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
