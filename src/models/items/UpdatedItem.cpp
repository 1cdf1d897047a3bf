/*
 * Reads a cost line whose key and amount can each come under either of two names, then fills the
 * breakdown from the list of gains or from the total.
 */
#include "models/items/UpdatedItem.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UpdatedItem::UpdatedItem(const JsonReader& node) {
    if (node.HasText("moneyType")) {
        key = node.Text("moneyType");
    } else if (node.Contains("key")) {
        key = node.NullableText("key");
    }
    if (node.Contains("amount")) {
        Amount = node.Amount("amount");
    } else if (node.Contains("value")) {
        Amount = node.Amount("value");
    }
    TotalGainedAmount = node.AmountChange("totalGainedAmount", 0);
    const std::vector<int64_t> gainedAmounts = node.OptionalLongList("gainedAmounts");
    UsedAmount = node.Amount("usedAmount", 0);
    RenewedDate = node.Long("renewedDate", 0);
    // Without listed gains the whole total becomes the default share: a total of 30 gives a
    // DefalutAmount of 30.
    if (gainedAmounts.empty()) {
        ItemAmount.DefalutAmount = TotalGainedAmount;
    } else {
        ItemAmount.SetItemAmount(gainedAmounts);
    }
}

}  // namespace Tonvale::Models
