#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// The player's received battle-pass reward.
class UserBattlePassRewardItem {
public:
    explicit UserBattlePassRewardItem(const JsonReader& node);

    int32_t ID = 0;
};

}  // namespace Tonvale::Models
