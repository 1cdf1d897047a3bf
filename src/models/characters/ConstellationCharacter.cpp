#include "models/ConstellationCharacter.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ConstellationCharacter::ConstellationCharacter(const JsonReader&) {}

}  // namespace Tonvale::Models
