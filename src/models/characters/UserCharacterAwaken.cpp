/*
 * Reads one awakening record, taking its per-step experience from numbered keys.
 */
#include "models/characters/UserCharacterAwaken.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserCharacterAwaken::UserCharacterAwaken(const JsonReader& node) {
    ID = node.Long("pk");
    CharacterAwakenID = node.Long("CharacterAwakenPk");
    AwakenNumber = node.Long("awakenNum");
    // The slot count sets how many keys are read, and the numbering starts at 0.
    for (size_t step = 0; step < CurrentExps.size(); ++step) CurrentExps[step] = node.Int("currentExp" + std::to_string(step));
}

}  // namespace Tonvale::Models
