#include "models/CharacterAwaken.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterAwaken::CharacterAwaken(const JsonReader&) {}

}  // namespace Tonvale::Models
