#include "models/items/ItemAmount.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ItemAmount::ItemAmount(const JsonReader& node) {
    DefalutAmount = node.Long("defaultGainedAmount");
    SystemBonusAmount = node.Long("systemGainedAmount");
    SkillBonusAmount = node.Long("skillBonusGainedAmount");
    EventBonusAmount = node.Long("eventGainedAmount");
    GainTypeAstralBoost = node.Long("astralBoostGainedAmount", 0);
    TeamBonusTrackGainedAmount = node.Long("teamBonusTrackGainedAmount", 0);
    SuperBonusTrackGainedAmount = node.Long("superBonusTrackGainedAmount", 0);
    RoyalPassGainedAmount = node.Long("royalPassGainedAmount", 0);
    TotalAmount = node.Long("totalGainedAmount", 0);
}

void ItemAmount::SetItemAmount(const std::vector<int64_t>& amounts) {
    if (amounts.size() < 4) JsonReader::Fail("gainedAmounts", "holds fewer than four amounts");
    DefalutAmount = amounts[0];
    SystemBonusAmount = amounts[1];
    SkillBonusAmount = amounts[2];
    EventBonusAmount = amounts[3];
}

}  // namespace Tonvale::Models
