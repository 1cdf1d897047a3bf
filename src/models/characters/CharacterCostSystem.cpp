#include "models/CharacterCostSystem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterCostSystem::CharacterCostSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
