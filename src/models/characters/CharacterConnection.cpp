#include "models/CharacterConnection.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

CharacterConnection::CharacterConnection(const JsonReader&) {}

}  // namespace Tonvale::Models
