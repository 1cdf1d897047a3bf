/*
 * Claims performer-level rewards and works out which granted items to present. The shared Finished
 * reads the reply, lets the derived claim store its records in User through StoreRewardRecords,
 * then filters the changed items against the user's catalogue. The derived requests differ only in
 * their path and in which claim records they store.
 */
#include "net/missions/ApiPerformerRewardRequests.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "models/json/JsonReader.h"
#include "models/missions/UserPerformerLevelReward.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "net/account/AccountReplies.h"

namespace Tonvale::Api {

// Takes a bare path and applies ApiUrl itself, so derived requests pass only the formatted path.
ApiPerformerRewardRequest::ApiPerformerRewardRequest(std::string url, const std::string& token)
    : WebRequestPost(ApiUrl(url), token, TimeoutSeconds, false) {}

engine::Task<void> ApiPerformerRewardRequest::Finished() {
    if (!Response->IsSucceed) co_return;
    const Models::JsonReader data = Response->Data();
    // Everything is read before anything is kept, so a reply that does not read changes nothing.
    const std::vector<std::string> duplicated = data.TextListOr("duplicatedItemKeys");
    std::vector<Models::UpdatedUserItem> updated = (*Response)["updatedUserItems"].RecordsOf<Models::UpdatedUserItem>("updatedUserItems");
    std::vector<Models::RewardItem> tickets = data.OptionalRecords<Models::RewardItem>("vovireTicketRewards");
    // Called after the item lists have been read and before the request's own lists change; a
    // derived claim still reads its records here.
    StoreRewardRecords();

    const auto user = Global::User();
    std::vector<Models::UpdatedUserItem> shown;
    for (Models::UpdatedUserItem& item : updated) {
        // A changed item carries only an id, while the checks below need the key and category, so
        // its catalogue entry is looked up first. Without a user there is no catalogue and nothing
        // is shown.
        const Models::Item* catalogue =
            user ? FirstOf(user->Items, [&](const Models::Item& i) { return i.ItemID == item.UserItem.ItemID; }) : nullptr;
        if (catalogue == nullptr) continue;
        // Duplicates are reported by key, not id. With changed items A, B and C, B listed as
        // duplicated and C a pack, only A reaches the last check.
        if (std::find(duplicated.begin(), duplicated.end(), catalogue->Key) != duplicated.end()) continue;
        if (catalogue->Category == Models::ItemCategoryType::PACK) continue;
        // The decision also depends on the amount, so the same item may be shown in one reply and
        // not in another.
        if (!Util::IsCanShowUpadtedItem(*catalogue, item.ItemAmount)) continue;
        // Moving is fine because the updated list is not read again after this loop.
        shown.push_back(std::move(item));
    }
    // Both lists are replaced together at the end, so results of an earlier reply do not mix with
    // these.
    UpdatedUserItems = std::move(shown);
    VovireTickets = std::move(tickets);
}

ApiPerformerLevelReward::ApiPerformerLevelReward(int32_t performerLevelID, const std::string& token)
    : ApiPerformerRewardRequest(engine::Format(URL, performerLevelID), token) {}

void ApiPerformerLevelReward::StoreRewardRecords() {
    const Models::JsonReader data = Response->Data();
    // A reply without this object stores no claim, yet its items are still filtered and presented
    // by the caller, Finished.
    if (!data.HasObject("userPerformerLevelReward")) return;
    auto record = data.Record<Models::UserPerformerLevelReward>("userPerformerLevelReward");
    if (const auto user = Global::User()) user->UpdateUserPerformerLevelReward(std::move(record));
}

// Leaves StoreRewardRecords at its empty default, so this claim writes no level record.
ApiPerformerHurdleMissionReward::ApiPerformerHurdleMissionReward(int32_t performerHurdleMissionID, const std::string& token)
    : ApiPerformerRewardRequest(engine::Format(URL, performerHurdleMissionID), token) {}

// This path has no placeholder, so it is copied as it stands instead of being formatted.
ApiPerformerRewardAll::ApiPerformerRewardAll(const std::string& token) : ApiPerformerRewardRequest(std::string(URL), token) {}

void ApiPerformerRewardAll::StoreRewardRecords() {
    std::vector<Models::UserPerformerLevelReward> records =
        Response->Data().OptionalRecords<Models::UserPerformerLevelReward>("userPerformerLevelRewards");
    const auto user = Global::User();
    if (!user) return;
    // Each record is moved into User one at a time; an absent list gives an empty loop.
    for (Models::UserPerformerLevelReward& record : records) user->UpdateUserPerformerLevelReward(std::move(record));
}

}  // namespace Tonvale::Api
