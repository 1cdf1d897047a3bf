#include "models/UserGacha.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserGacha::UserGacha(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
