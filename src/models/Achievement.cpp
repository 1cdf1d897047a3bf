#include "models/Achievement.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Achievement::Achievement(const JsonReader& node)
    : AchievementID(node.LongOr("pk")),
      AchievementKey(node.TextOr("key")),
      AchievementName(node.TextOr("achievementName")),
      Current(node.LongOr("current")),
      Goal(node.LongOr("goal")),
      RewardItems(node.OptionalRecords<RewardItem>("itemRewards")) {}

}  // namespace Tonvale::Models
