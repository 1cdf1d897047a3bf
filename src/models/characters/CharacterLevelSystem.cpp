#include "models/characters/CharacterLevelSystem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterLevelSystem::CharacterLevelSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
