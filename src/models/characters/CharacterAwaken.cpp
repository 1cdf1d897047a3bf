#include "models/characters/CharacterAwaken.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterAwaken::CharacterAwaken(const JsonReader&) {}

}  // namespace Tonvale::Models
