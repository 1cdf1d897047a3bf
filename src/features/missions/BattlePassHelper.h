#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "models/items/RewardItem.h"
#include "models/items/RewardState.h"
#include "models/missions/BattlePass.h"
#include "models/missions/UserBattlePassRewardItem.h"

namespace Tonvale::Helper {

// The battle-pass rules over the current user. A level index is 0-based: index i is the level whose
// `PassLevel` is i + 1. Every answer is read afresh from the user's records; nothing is kept.
class BattlePassHelper {
public:
    // Where the player stands in a pass.
    struct Position {
        // Thresholds reached.
        int32_t Level = 0;
        // Index of the next threshold (the last one at the top).
        int32_t ListIndex = 0;
        // Experience since the last threshold reached (at the top: the last step's size).
        int64_t LastExp = 0;
        bool IsMax = false;
    };

    // Released, and now (UTC) lies between its open and close dates, both included; no pass is not.
    static bool IsBattlePassReleased(const Models::BattlePass* pass);
    static bool IsBattlePassReleased(const Models::BattlePass& pass) { return IsBattlePassReleased(&pass); }
    // The player's position from the held amount of the pass's experience item (0 when the item is not in
    // the catalogue or not held). A pass without thresholds gives level 0, index 0, not at the top.
    static Position GetBattlePassExp(const Models::BattlePass& pass);
    static void GetBattlePassExp(const Models::BattlePass& pass, int32_t& level, int32_t& listIndex, int64_t& lastExp,
                                 bool& isMax);
    // REWARD (claimable), COMPLETED (taken) or LOCK for one side of a level; the two royal rewards of a
    // level share one state. A level the pass does not have is LOCK.
    static Models::RewardState GetBattlePassRewardItemState(const Models::BattlePass& pass, int32_t index, bool isFreeItem);
    // The player holds the pass's royal-pass item (unlocked); false when the item is not in the catalogue.
    static bool IsRoyalPass(const Models::BattlePass& pass);
    // "yyyy.MM.dd~yyyy.MM.dd" of the open and close dates, as stored.
    static std::string GetPeriodString(const Models::BattlePass& pass);
    // The rewards that claim records just received grant beyond the held ones: per record, in order, the
    // free reward, then the two royal rewards; a side already taken in the held record is not listed.
    static std::vector<Models::RewardItem> GetUpdateReawrdItemList(std::span<const Models::UserBattlePassRewardItem> records);
    // Seconds until the first live pass closes; 0 without one.
    static double GetBattlePassRemainTime();
    // Some pass is live.
    static bool IsBattlePassSeasonOpen();
    // Some level of the pass has a claimable side; no pass, or one without levels, has none.
    static bool IsBattlePassShowAlarm(const Models::BattlePass* pass);
};

}  // namespace Tonvale::Helper
