#include "models/characters/CharacterCostSystem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterCostSystem::CharacterCostSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
