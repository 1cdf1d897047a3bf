#pragma once

#include "models/missions/BattlePass.h"

namespace Tonvale::Helper {

// The battle-pass rules.
class BattlePassHelper {
public:
    // The pass is released and open now; no pass is not.
    static bool IsBattlePassReleased(const Models::BattlePass* pass) { return pass != nullptr && pass->IsReleased(); }
    // Stand-in until the battle pass lands: the reward levels' free and royal claims are not read yet, so
    // no pass has a reward to collect.
    static bool IsBattlePassShowAlarm(const Models::BattlePass* /*battlePass*/) { return false; }
};

}  // namespace Tonvale::Helper
