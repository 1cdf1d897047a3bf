#include "models/characters/CharacterRewardSystem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterRewardSystem::CharacterRewardSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
