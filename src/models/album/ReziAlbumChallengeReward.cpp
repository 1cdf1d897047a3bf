#include "models/ReziAlbumChallengeReward.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

ReziAlbumChallengeReward::ReziAlbumChallengeReward(const JsonReader& rewardLines, bool isThumb, int32_t challengeLevel)
    : IsThumb(isThumb), ChallengeLevel(challengeLevel) {
    for (const JsonReader& line : rewardLines.Elements()) RewardItems.emplace_back(line);
}

}  // namespace Tonvale::Models
