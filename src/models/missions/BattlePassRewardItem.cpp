#include "models/missions/BattlePassRewardItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

BattlePassRewardItem::BattlePassRewardItem(const JsonReader&) {}

}  // namespace Tonvale::Models
