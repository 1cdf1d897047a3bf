#include "models/CharacterRewardSystem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterRewardSystem::CharacterRewardSystem(const JsonReader&) {}

}  // namespace Tonvale::Models
