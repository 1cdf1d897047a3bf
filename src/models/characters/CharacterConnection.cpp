/*
 * Fills a connection from one node, one read per field; nothing here compares the goals with a
 * player's progress, so the object holds only the definition.
 */
#include "models/characters/CharacterConnection.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterConnection::CharacterConnection(const JsonReader& node) {
    ID = node.Long("pk");
    Order = node.Int("order");
    RootCharacterKey = node.Text("rootCharacterKey");
    ConnectionKey = node.Text("connectionKey");
    State = StateTypeFromInt(node.Int("state"));
    GoalAwaken = node.Int("goalAwaken");
    GoalReverse = node.Int("goalReverse");
    ConstellationCharacterID = node.Long("ConstellCharacterPk");
}

}  // namespace Tonvale::Models
