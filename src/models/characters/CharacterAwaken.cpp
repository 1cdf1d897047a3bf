/*
 * Copies one awakening stage out of a node; the level, cost and reward tables are not loaded here,
 * only their ids are kept.
 */
#include "models/characters/CharacterAwaken.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterAwaken::CharacterAwaken(const JsonReader& node) {
    ID = node.Long("pk");
    RootCharacterKey = node.Text("rootCharacterKey");
    AwakenNumber = node.Long("awakenNum");
    State = StateTypeFromInt(node.Int("awakenState"));
    ReleasedReverse = node.Int("releasedReverse");
    // The key is shorter than the member's name; the connection, skill and story records read the
    // same one.
    ConstellationCharacterID = node.Long("ConstellCharacterPk");
    CharacterLevelSystemPk = node.Long("CharacterLevelSystemPk");
    CharacterCostSystemPk = node.Long("CharacterCostSystemPk");
    CharacterRewardSystemPk = node.Long("CharacterRewardSystemPk");
}

}  // namespace Tonvale::Models
