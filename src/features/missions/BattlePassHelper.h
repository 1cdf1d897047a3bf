#pragma once

namespace Tonvale::Models {
class BattlePass;
}

namespace Tonvale::Helper {

// The battle-pass rules.
class BattlePassHelper {
public:
    // Whether the pass is open now. The pass record does not carry its state and dates yet, so no
    // pass counts as open.
    static bool IsBattlePassReleased(const Models::BattlePass* pass) {
        (void)pass;
        return false;
    }
};

}  // namespace Tonvale::Helper
