/*
 * Neither constructor reads its argument, so the members keep their in-class defaults.
 */
#include "models/characters/ExpLevel.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ExpLevel::ExpLevel(const JsonReader&) {}

ExpLevel::ExpLevel(const std::vector<int32_t>&) {}

}  // namespace Tonvale::Models
