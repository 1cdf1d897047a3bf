#include "models/CharacterLevelSystem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterLevelSystem::CharacterLevelSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
