/*
 * Reads one boost step from its JSON record, with step and cost as integers and the four
 * multipliers as floats. The character multiplier comes from "playEXPMultiplier".
 */
#include "models/catalogue/AstralBoost.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

AstralBoost::AstralBoost(const JsonReader& node)
    : Step(node.Int("step")),
      Cost(node.Int("cost")),
      PlayRewardMultiplier(node.Float("playRewardMultiplier")),
      CharacterExpMultiplier(node.Float("playEXPMultiplier")),
      SeasonPassPointMultiplier(node.Float("seasonPassPointMultiplier")),
      EventPointMultiplier(node.Float("eventPointMultiplier")) {}

}  // namespace Tonvale::Models
