/*
 * Fills an owned character from one node.
 */
#include "models/characters/UserConstellationCharacter.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// The character id is read as 32 bits and widened into its 64-bit field; no key has a default
// here.
UserConstellationCharacter::UserConstellationCharacter(const JsonReader& node)
    : ID(node.Long("pk")),
      ConstellationCharacterID(node.Int("ConstellCharacterPk")),
      CharacterSkinKey(node.Text("characterKey")),
      CurrentAwaken(node.Int("currentAwaken")),
      CurrentReverse(node.Int("currentReverse")) {}

}  // namespace Tonvale::Models
