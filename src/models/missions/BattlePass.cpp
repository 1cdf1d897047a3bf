/*
 * Reads a battle-pass season from JSON and tells from its state and dates whether it is open at
 * this moment.
 */
#include "models/missions/BattlePass.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

BattlePass::BattlePass(const JsonReader& node) {
    ID = node.Int("pk");
    Key = node.Text("key");
    State = node.Enum<BattlePassState>("state");
    RoyalPassItemKey = node.Text("royalPassItemKey");
    ExpItemKey = node.Text("expItemKey");
    RequiredExpList = node.IntList("requiredExpList");
    TopRewardItemIndexList = node.IntList("topRewardItemIndexList");
    OpenDate = node.Date("openDate");
    CloseDate = node.Date("closeDate");
    RoyalBonusEXP = node.Int("royalBonusEXP");
}

bool BattlePass::IsReleased() const {
    // The state outranks the dates: an UNRELEASED pass is closed even within its period.
    if (State != BattlePassState::RELEASED) return false;
    // Read once, so both ends are compared with the same instant.
    const engine::DateTime now = engine::Clock::UtcNow();
    return OpenDate <= now && now <= CloseDate;
}

}  // namespace Tonvale::Models
