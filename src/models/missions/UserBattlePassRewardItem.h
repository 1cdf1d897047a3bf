#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

enum class BattlePassItemState : int32_t { NOT_TAKE = 0, TAKE = 2 };

// The player's claims of the rewards of one pass level.
class UserBattlePassRewardItem {
public:
    explicit UserBattlePassRewardItem(const JsonReader& node);

    int32_t ID = 0;
    BattlePassItemState FreeItemState = BattlePassItemState::NOT_TAKE;
    BattlePassItemState RoyalItemState = BattlePassItemState::NOT_TAKE;
    int32_t BattlePassRewardItemID = 0;
};

}  // namespace Tonvale::Models
