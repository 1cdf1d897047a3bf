#include "models/characters/CharacterLevelSystem.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// Numbered from 0, unlike the cost and reward tables.
CharacterLevelSystem::CharacterLevelSystem(const JsonReader& node) : ID(node.Long("pk")) {
    for (size_t step = 0; step < LevelExps.size(); ++step) LevelExps[step] = node.IntList("levelExps" + std::to_string(step));
}

}  // namespace Tonvale::Models
