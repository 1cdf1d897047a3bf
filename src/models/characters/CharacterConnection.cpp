#include "models/characters/CharacterConnection.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterConnection::CharacterConnection(const JsonReader&) {}

}  // namespace Tonvale::Models
