#include "models/characters/UserCharacterAwaken.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCharacterAwaken::UserCharacterAwaken(const JsonReader& node)
    : ID(node.LongOr("pk")),
      AwakenNum(node.IntOr("awakenNum")),
      CharacterAwakenID(node.LongOr("CharacterAwakenPk")),
      CurrentExp(node.LongOr("currentExp")) {}

}  // namespace Tonvale::Models
