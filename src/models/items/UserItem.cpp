/*
 * Reads a holding in stages and returns early, so the members past that point keep their defaults;
 * without "state" it stays RELEASED.
 */
#include "models/items/UserItem.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserItem::UserItem(const JsonReader& node) {
    if (!node.Contains("pk")) return;
    UserItemID = node.Long("pk");
    if (UserItemID < 0) return;
    Amount = node.Amount("amount");
    ItemID = node.Id("ItemPk");
    RenewedDate = node.Long("renewedDate", 0);
    if (!node.Contains("state")) return;
    State = node.Enum<UserItemState>("state");
    if (State != UserItemState::RELEASED_PERIODIC) return;
    // A start date has the current UTC time as its fallback; the end date is given none.
    StartDate = node.Date("startDate", engine::Clock::UtcNow());
    EndDate = node.Date("endDate");
}

}  // namespace Tonvale::Models
