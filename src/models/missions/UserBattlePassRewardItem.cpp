#include "models/missions/UserBattlePassRewardItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassRewardItem::UserBattlePassRewardItem(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
