#pragma once

#include "models/missions/BattlePass.h"

namespace Tonvale::Helper {

// The battle-pass rules.
class BattlePassHelper {
public:
    // The pass is released and open now; no pass is not.
    static bool IsBattlePassReleased(const Models::BattlePass* pass) { return pass != nullptr && pass->IsReleased(); }
};

}  // namespace Tonvale::Helper
