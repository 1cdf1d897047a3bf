/*
 * Turns a JSON array of reward lines into reward items; the finger mode and level come from the
 * caller, not the JSON.
 */
#include "models/album/ReziAlbumChallengeReward.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ReziAlbumChallengeReward::ReziAlbumChallengeReward(const JsonReader& rewardLines, bool isThumb, int32_t challengeLevel)
    : IsThumb(isThumb), ChallengeLevel(challengeLevel) {
    if (!rewardLines.IsArray()) JsonReader::Fail("", "is not an array");
    RewardItems = rewardLines.RecordsOf<RewardItem>();
}

}  // namespace Tonvale::Models
