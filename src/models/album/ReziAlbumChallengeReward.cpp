#include "models/album/ReziAlbumChallengeReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ReziAlbumChallengeReward::ReziAlbumChallengeReward(const JsonReader& rewardLines, bool isThumb, int32_t challengeLevel)
    : IsThumb(isThumb), ChallengeLevel(challengeLevel) {
    for (const JsonReader& line : rewardLines.Elements()) RewardItems.emplace_back(line);
}

}  // namespace Tonvale::Models
