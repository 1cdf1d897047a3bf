#include "models/BattlePassRewardItem.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

BattlePassRewardItem::BattlePassRewardItem(const JsonReader&) {}

}  // namespace Tonvale::Models
