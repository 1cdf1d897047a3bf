/*
 * Reads a gacha's keys, prices and amounts from a JSON node, and leaves its display name and
 * release check to RecordQueries and Routes.
 */
#include "models/gacha/Gacha.h"

#include "engine/base/Format.h"
#include "frame/routes/Routes.h"
#include "models/account/RecordQueries.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

Gacha::Gacha(const JsonReader& node) {
    ID = node.Id<int32_t>("pk");
    Key = node.Text("key");
    Order = node.Int("order");
    State = node.Enum<GachaState>("state");
    GachaType = node.Enum<Models::GachaType>("gachaType");
    DrawTicketKey = node.TextOrEmpty("drawTicketKey");
    DrawMoneyKey = node.Text("drawMoneyKey");
    DrawOnePrice = node.Price<int32_t>("drawOncePrice");
    DrawTenInOncePrice = node.Price<int32_t>("drawTenInOncePrice");
    StarBitItemKey = node.Text("starBitItemKey");
    IsTemporary = node.Bool("isTemporary");
    DefaultStarbitAmount = node.Amount<int32_t>("defaultStarbitAmount");
    StardustItemKey = node.Text("stardustItemKey");
    StardustAmount = node.Amount<int32_t>("defaultStardustAmount");
    // Needs IsTemporary read above. For a permanent gacha both dates keep their initial values, so
    // check the flag before using them.
    if (IsTemporary) {
        OpenDate = node.Date("openDate");
        CloseDate = node.Date("closeDate");
    }
}

// The Key goes into the text id: a Key of "abc" looks up "gachatitle.abc".
std::string Gacha::Name() const { return RecordQueries::Localized(engine::Format("gachatitle.{0}", Key)); }

// Passes the whole gacha, so Routes can use any of its public fields.
bool Gacha::IsReleased() const { return Routes::IsGachaReleased(*this); }

}  // namespace Tonvale::Models
