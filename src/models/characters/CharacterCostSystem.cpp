/*
 * Reads the id, then loops over the six slots: slot 0 takes "costs1" and slot 5 takes "costs6".
 */
#include "models/characters/CharacterCostSystem.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

CharacterCostSystem::CharacterCostSystem(const JsonReader& node) : ID(node.Long("pk")) {
    for (size_t step = 0; step < Costs.size(); ++step) Costs[step] = node.Records<UpdatedItem>("costs" + std::to_string(step + 1));
}

}  // namespace Tonvale::Models
