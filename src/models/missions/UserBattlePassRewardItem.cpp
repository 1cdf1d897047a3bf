#include "models/UserBattlePassRewardItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassRewardItem::UserBattlePassRewardItem(const JsonReader& node)
    : ID(node.IntOr("pk")) {}

}  // namespace Tonvale::Models
