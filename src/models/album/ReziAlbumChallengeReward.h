#pragma once

#include <cstdint>
#include <vector>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {

class JsonReader;

// The rewards of one album challenge level in one finger mode.
class ReziAlbumChallengeReward {
public:
    // `rewardLines` is an array of reward lines.
    ReziAlbumChallengeReward(const JsonReader& rewardLines, bool isThumb, int32_t challengeLevel);

    std::vector<RewardItem> RewardItems;
    bool IsThumb = false;
    int32_t ChallengeLevel = 0;
};

}  // namespace Tonvale::Models
