/*
 * Sets the three members straight from one node, in the order the header declares them.
 */
#include "models/characters/Birthday.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Birthday::Birthday(const JsonReader& node)
    : ID(node.Int("pk")), RootCharacterKey(node.Text("rootCharacterKey")), State(node.Enum<BirthdayState>("state")) {}

}  // namespace Tonvale::Models
