/*
 * Reads the three balances into private fields that have getters but no setters.
 */
#include "models/items/CurrencyData.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CurrencyData::CurrencyData(const JsonReader& node) {
    exp = node.Long("exp");
    beatPoint = node.Long("beatPoint");
    rushPoint = node.Long("rushPoint");
}

}  // namespace Tonvale::Models
