#pragma once

#include <cstdint>

#include "models/items/RewardItem.h"

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::Helper {

// Stand-in until the dark-moon mode lands: the rules the home scene and the astral boost ask of it.
class DarkMoonHelper {
public:
    static constexpr int32_t SpecialStageNum = 4;

    // Stand-in: no dark moon counts as unseen until the last seen one per finger mode is stored.
    static bool GetLobbyDarkMoonAlarm() { return false; }
    // Stand-in: a dark moon is playable while now lies within its season.
    static bool IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon);
    // A stage's price at a boost step: the special stage (4 and above) its special cost, unboosted; a
    // default stage (0 to 3) its default cost key, with the default amount when the stage's track is
    // unlocked or the play is random and the penalty amount otherwise, times the CostMultiplier of the
    // user's dark-moon boost at position `step` (unmultiplied when there is none).
    static Models::RewardItem GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum, int32_t step, bool isRandomPlay);
};

}  // namespace Tonvale::Helper
