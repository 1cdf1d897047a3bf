/*
 * Reads the claims of one pass level from JSON, with separate states for the free and the royal
 * reward, so either can be marked taken alone.
 */
#include "models/missions/UserBattlePassRewardItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserBattlePassRewardItem::UserBattlePassRewardItem(const JsonReader& node)
    : ID(node.Int("pk")),
      FreeItemState(node.Enum<BattlePassItemState>("freeItemState")),
      RoyalItemState(node.Enum<BattlePassItemState>("royalItemState")),
      BattlePassRewardItemID(node.Int("BattlePassRewardItemPk")) {}

}  // namespace Tonvale::Models
