#include "models/UserConstellationCharacter.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserConstellationCharacter::UserConstellationCharacter(const JsonReader& node)
    : ID(node.LongOr("pk")),
      CharacterKey(node.TextOr("characterKey")),
      CurrentAwaken(node.IntOr("currentAwaken")),
      CurrentReverse(node.IntOr("currentReverse")),
      ConstellationCharacterID(node.LongOr("ConstellCharacterPk")) {}

}  // namespace Tonvale::Models
