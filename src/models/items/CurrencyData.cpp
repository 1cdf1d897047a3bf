#include "models/CurrencyData.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CurrencyData::CurrencyData(const JsonReader& node) {
    exp = node.Long("exp");
    beatPoint = node.Long("beatPoint");
    rushPoint = node.Long("rushPoint");
}

}  // namespace Tonvale::Models
