#include "models/characters/CharacterRewardSystem.h"

#include <string>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

// All the shown slots are read before the granted ones.
CharacterRewardSystem::CharacterRewardSystem(const JsonReader& node) : ID(node.Long("pk")) {
    for (size_t step = 0; step < RewardsForShow.size(); ++step)
        RewardsForShow[step] = node.Records<RewardItem>("rewardsForShow" + std::to_string(step + 1));
    for (size_t step = 0; step < Rewards.size(); ++step)
        Rewards[step] = node.Records<RewardItem>("itemRewards" + std::to_string(step + 1));
}

}  // namespace Tonvale::Models
