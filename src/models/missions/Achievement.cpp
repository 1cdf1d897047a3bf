#include "models/missions/Achievement.h"

#include "engine/base/Format.h"
#include "frame/localisation/L.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Achievement::Achievement(const JsonReader& node)
    : AchievementID(node.LongOr("pk")),
      AchievementKey(node.TextOr("key")),
      AchievementName(node.TextOr("achievementName")),
      Current(node.LongOr("current")),
      Goal(node.LongOr("goal")),
      RewardItems(node.OptionalRecords<RewardItem>("itemRewards")) {}

std::string Achievement::Condition() const {
    return L::Get(engine::Format("achievement.condition.{0}", AchievementKey));
}

}  // namespace Tonvale::Models
