#pragma once

#include <cstdint>

namespace Tonvale::Models {
class DarkMoon;
class RewardItem;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// Stand-in until the dark-moon mode lands: the rules the home scene and the pre-play popup ask of it.
class DarkMoonHelper {
public:
    // Stand-in: no dark moon counts as unseen until the last seen one per finger mode is stored.
    static bool GetLobbyDarkMoonAlarm() { return false; }
    // Stand-in: the season is playable between its start and its end, by the device's clock.
    static bool IsCanPlayDarkMoon(const Models::DarkMoon& darkMoon);
    // The chart of default stage 0 to 3; 0 for any other stage.
    static int64_t GetDefaultStageMapID(const Models::DarkMoon& darkMoon, int32_t stage);
    static int64_t GetSpecialStageMapID(const Models::DarkMoon& darkMoon);
    // The default stage (0 to 3) of that chart; 0 when none has it.
    static int32_t GetDefaultStageNumFromMapID(const Models::DarkMoon& darkMoon, int64_t mapID);
    static Models::RewardItem GetDefaultStagePrice(const Models::DarkMoon& darkMoon);
    // Stage 4, the special stage, costs its own price; a default stage costs the default price when its
    // track is the player's or the play is a random play, else the penalty price, times the cost
    // multiplier of the player's boost step at that position (1 without one).
    static Models::RewardItem GetStagePrice(const Models::DarkMoon& darkMoon, int32_t stageNum,
                                            int32_t darkMoonAstralBoostStep, bool isDarkMoonRandomPlay);
};

}  // namespace Tonvale::Helper
