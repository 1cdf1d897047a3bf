#include "models/characters/UserConstellationCharacter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserConstellationCharacter::UserConstellationCharacter(const JsonReader& node)
    : ID(node.LongOr("pk")),
      CharacterKey(node.TextOr("characterKey")),
      CurrentAwaken(node.IntOr("currentAwaken")),
      CurrentReverse(node.IntOr("currentReverse")),
      ConstellationCharacterID(node.LongOr("ConstellCharacterPk")) {}

}  // namespace Tonvale::Models
