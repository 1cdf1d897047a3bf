/*
 * Fills the breakdown of a gained amount, either from named JSON members or from a positional
 * list.
 */
#include "models/items/ItemAmount.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ItemAmount::ItemAmount(const JsonReader& node) {
    DefalutAmount = node.AmountChange("defaultGainedAmount");
    SystemBonusAmount = node.AmountChange("systemGainedAmount");
    SkillBonusAmount = node.AmountChange("skillBonusGainedAmount");
    EventBonusAmount = node.AmountChange("eventGainedAmount");
    // From here on each read has a fallback of 0, unlike the four above.
    GainTypeAstralBoost = node.AmountChange("astralBoostGainedAmount", 0);
    TeamBonusTrackGainedAmount = node.AmountChange("teamBonusTrackGainedAmount", 0);
    SuperBonusTrackGainedAmount = node.AmountChange("superBonusTrackGainedAmount", 0);
    RoyalPassGainedAmount = node.AmountChange("royalPassGainedAmount", 0);
    TotalAmount = node.AmountChange("totalGainedAmount", 0);
}

// Entries are taken by position: {100, 20, 5, 0} gives default 100, system 20, skill 5 and event
// 0. Later entries are ignored, and TotalAmount is not touched.
void ItemAmount::SetItemAmount(const std::vector<int64_t>& amounts) {
    if (amounts.size() < 4) JsonReader::Fail("gainedAmounts", "holds fewer than four amounts");
    DefalutAmount = amounts[0];
    SystemBonusAmount = amounts[1];
    SkillBonusAmount = amounts[2];
    EventBonusAmount = amounts[3];
}

}  // namespace Tonvale::Models
