#pragma once

#include <cstdint>
#include <string_view>

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::Helper {

// The astral boost's step rules: which step a play uses and what it costs, paid in astral melody.
// Normal plays use the AstralBoost table, dark-moon stage plays the DarkMoonAstralBoost multipliers.
class AstralBoostHelper {
public:
    static constexpr std::string_view AstralMelodyKey = "veziradovova";

    // Not a guest, and the server's step limit is above 0.
    static bool IsAstralBoostReleased();
    // The chosen normal step; a stored step above the limit reads as the limit and is stored so.
    static int32_t GetUserAstralBoostStep();
    // The step a normal play uses and pays: the chosen one when the held astral melody covers it, else
    // the highest step of the table whose cost is covered, else 0. The setting is left as it is.
    static int32_t GetUserAstralBoostStepMaxResult();
    // The cost of the first record of that step; 0 when there is none.
    static int32_t GetAstralBoostCost(int32_t step);
    // The held astral melody does not cover the boosted price: the dark-moon stage's boosted price, or
    // without a dark moon the chosen normal step's cost.
    static bool IsAstralCostOver(const Models::DarkMoon* darkMoon, int32_t darkMoonStageNum, bool isDarkMoonRandomPlay);
    // The stored dark-moon step, as it is.
    static int32_t GetUserDarkMoonAstrakBoostStep();
};

}  // namespace Tonvale::Helper
