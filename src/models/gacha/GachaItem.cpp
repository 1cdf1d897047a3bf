/*
 * Builds a lottery prize either from a JSON element or from a bare grade and reward.
 */
#include "models/gacha/GachaItem.h"

#include <utility>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Two separate statements fix the order of the reads, itemKey before itemAmount; as arguments of
// one call their order would be unspecified.
Models::RewardItem GachaItemReward(const JsonReader& node) {
    std::string itemKey = node.Text("itemKey");
    const int32_t itemAmount = node.Amount<int32_t>("itemAmount");
    return Models::RewardItem(std::move(itemKey), itemAmount);
}

}  // namespace

GachaItem::GachaItem(const JsonReader& node)
    : ID(node.Id<int32_t>("pk")),
      Key(node.Text("key")),
      GachaGrade(node.Enum<Models::GachaGrade>("grade")),
      RewardItem(GachaItemReward(node)),
      ItemAmountOffset(node.Int("itemAmountOffset", 0)),
      StarBitItemAmout(node.Amount<int32_t>("starBitItemAmount")),
      AppearProportion(node.Double("appearProportion")),
      GachaID(node.Id<int32_t>("GachaPk")),
      Order(node.Int("order")) {}

// Fields absent from this list keep their header defaults, so ID, GachaID and AppearProportion are
// 0.
GachaItem::GachaItem(Models::GachaGrade gachaGrade, std::string itemKey, int32_t itemAmount)
    : GachaGrade(gachaGrade), RewardItem(std::move(itemKey), itemAmount) {}

}  // namespace Tonvale::Models
