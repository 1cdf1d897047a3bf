/*
 * Reads the cost and reward multipliers of one boost step, the cost as a whole number.
 */
#include "models/course/DarkMoonAstralBoost.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

DarkMoonAstralBoost::DarkMoonAstralBoost(const JsonReader& node)
    : CostMultiplier(node.Int("costMultiplier")), RewardMultiplier(node.Float("rewardMultiplier")) {}

}  // namespace Tonvale::Models
