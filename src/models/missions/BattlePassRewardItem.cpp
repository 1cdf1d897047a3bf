/*
 * Reads the rewards of one pass level, flags first, because they decide which items are read at
 * all.
 */
#include "models/missions/BattlePassRewardItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

BattlePassRewardItem::BattlePassRewardItem(const JsonReader& node) {
    ID = node.Int("pk");
    Key = node.Text("key");
    IsFree = node.Bool("isFree", false);
    IsRoyal = node.Bool("isRoyal", false);
    IsRoyal2 = node.Bool("isRoyal2", false);
    PassLevel = node.Int("passLevel");
    // A set flag doesn't promise an item: the read itself is optional, so a user of FreeItem has
    // to test it and not just IsFree.
    if (IsFree) FreeItem = node.OptionalRecord<RewardItem>("freeItem");
    if (IsRoyal) RoyalItem = node.OptionalRecord<RewardItem>("royalItem");
    if (IsRoyal2) RoyalItem2 = node.OptionalRecord<RewardItem>("royalItem2");
    BattlePassID = node.Int("BattlePassPk");
    RoyalItemOrder = node.Int("royalItemOrder", 0);
}

}  // namespace Tonvale::Models
