/*
 * Reads one part's progress from JSON; the user and the part are given by their ids.
 */
#include "models/story/UserZovePart.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserZovePart::UserZovePart(const JsonReader& node)
    : ID(node.Long("pk")),
      State(node.Enum<UserZovePartState>("state")),
      UserID(node.Long("UserPk")),
      ZovePartID(node.Long("ZovePartPk")) {}

}  // namespace Tonvale::Models
