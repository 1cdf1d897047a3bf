#pragma once

#include <cstdint>

namespace Tonvale::Models {

class JsonReader;

// A battle-pass reward step. Stored whole; its fields come with the rest of the game data records.
class BattlePassRewardItem {
public:
    explicit BattlePassRewardItem(const JsonReader& node);
};

}  // namespace Tonvale::Models
