/*
 * Reads the three band lists of a season, each a list of records under its own key.
 */
#include "models/course/DarkAreaRewardInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkAreaRewardInfo::DarkAreaRewardInfo(const JsonReader& node)
    : AccRewards(node.Records<DarkAreaReward>("acc")),
      ThumbRewards(node.Records<DarkAreaReward>("thumb")),
      MultiRewards(node.Records<DarkAreaReward>("multi")) {}

}  // namespace Tonvale::Models
