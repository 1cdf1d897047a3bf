#include "models/characters/ConstellationCharacter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ConstellationCharacter::ConstellationCharacter(const JsonReader&) {}

}  // namespace Tonvale::Models
