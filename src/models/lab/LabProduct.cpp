/*
 * Fills a lab product from one JSON record and looks up its name and description when asked, so
 * the product keeps a text key and not the words themselves.
 */
#include "models/lab/LabProduct.h"

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/PackIDs.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

LabProduct::LabProduct(const JsonReader& node) {
    LabProductID = node.Id("pk");
    LabProductKey = node.Text("key");
    Order = node.Long("order");
    MoneyType = node.Text("moneyType");
    Price = node.Price("price");
    BuyMoneyType = node.Text("buyMoneyType");
    BuyPrice = node.Price("buyPrice");
    PackID = node.Id("PackPk");
    State = node.Enum<LabProductState>("state");
    OpenDate = node.Date("openDate");
    CloseDate = node.Date("closeDate");
    // The second argument is the fallback: a product sent without this field requires
    // ORUNA_PACK_ID, not the 0 the member starts with.
    RequiredPackID = node.Id("requiredPackPk", ORUNA_PACK_ID);
    RewardItems = node.Records<RewardItem>("items");
    HasLinkedMelody = node.Bool("hasLinkedMelody", false);
    // With the flag absent or false, LinkedTracksIDs stays empty.
    if (HasLinkedMelody) LinkedTracksIDs = node.LongList("linkedMelodyList");
}

std::string LabProduct::Name() const { return RecordQueries::Localized(engine::Format("labproduct.name.{0}", LabProductKey)); }

std::string LabProduct::Description() const {
    return RecordQueries::Localized(engine::Format("labproduct.description.{0}", LabProductKey));
}

}  // namespace Tonvale::Models
