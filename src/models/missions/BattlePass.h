#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace Tonvale::Models {

class JsonReader;

enum class BattlePassState : int32_t { UNRELEASED = 0, RELEASED = 1 };

// A battle-pass season.
class BattlePass {
public:
    explicit BattlePass(const JsonReader& node);

    // Released and open now (UTC), both dates included.
    bool IsReleased() const;

    int32_t ID = 0;
    std::string Key;
    BattlePassState State = BattlePassState::UNRELEASED;
    // Holding this item makes the pass royal.
    std::string RoyalPassItemKey;
    // The amount of this item is the pass experience.
    std::string ExpItemKey;
    // Experience needed per pass level.
    std::vector<int32_t> RequiredExpList;
    std::vector<int32_t> TopRewardItemIndexList;
    engine::DateTime OpenDate;
    engine::DateTime CloseDate;
    int32_t RoyalBonusEXP = 0;
};

}  // namespace Tonvale::Models
