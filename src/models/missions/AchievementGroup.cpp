/*
 * Reads a pack's key and its nested achievement records, which the group holds by value.
 */
#include "models/missions/AchievementGroup.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AchievementGroup::AchievementGroup(const JsonReader& node)
    : AchievementPackKey(node.Text("packKey")), Achievements(node.Records<Achievement>("achievements")) {}

}  // namespace Tonvale::Models
