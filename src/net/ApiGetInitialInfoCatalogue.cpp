/*
 * Reads the required lists from the items to the shop, and the profile. Holdings and best records
 * are reduced before they are shared, so code that uses them never meets a deleted holding or two
 * scores for one chart in the same list. The item and chart groups can run at the same time, so
 * neither may touch a member the other writes.
 */
#include "net/ApiGetInitialInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/account/UserProfile.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "models/shop/UserProduct.h"
#include "net/ApiGetInitialInfoReading.h"

namespace Tonvale::Api {

namespace {

using Models::JsonReader;

// One record per chart: the highest score, and of equal scores the one that stands last. The records
// kept stay in reply order, as when each chart's other records are removed where its first one stands.
// The charts are told apart in one open-addressed table of record places, made once for the list.
std::vector<Models::ChallengeRecord> BestRecordPerMap(std::vector<Models::ChallengeRecord> records) {
    constexpr std::size_t empty = static_cast<std::size_t>(-1);
    // A power of two, so that a mask can stand in for a remainder, and at least twice the record
    // count, so that a probe always meets an empty slot and ends. 8 records keep 16 slots; 10
    // records need 20 and get 32.
    std::size_t slots = 16;
    while (slots < 2 * records.size()) slots *= 2;
    std::vector<std::size_t> best(slots, empty);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto map = static_cast<std::uint64_t>(records[i].MapID);
        // Unsigned arithmetic makes the overflow of the product well defined, and the shift uses
        // its better mixed upper bits. With 16 slots chart 1 starts at slot 9; a slot held by
        // another chart moves the probe on by one, from 15 back to 0.
        std::size_t slot = static_cast<std::size_t>((map * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
        while (best[slot] != empty && records[best[slot]].MapID != records[i].MapID) slot = (slot + 1) & (slots - 1);
        if (best[slot] == empty) {
            best[slot] = i;
            ++kept;
        } else if (records[i].Score >= records[best[slot]].Score) {
            // An equal score replaces the earlier place too: 900, 950, 950 for one chart ends on
            // the third record.
            best[slot] = i;
        }
    }
    // No chart came twice, so the list goes back untouched; an empty list also leaves here.
    if (kept == records.size()) return records;
    // The table is in hash order, so the winners are marked by place and then collected in reply
    // order. For A 900, B 500, A 950 places 1 and 2 are marked, giving B, then A.
    std::vector<bool> keep(records.size(), false);
    for (const std::size_t index : best)
        if (index != empty) keep[index] = true;
    std::vector<Models::ChallengeRecord> reduced;
    reduced.reserve(kept);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (keep[i]) reduced.push_back(std::move(records[i]));
    return reduced;
}

Collection<Models::ChallengeRecord> InitialInfoBestRecords(const JsonReader& data, std::string_view key) {
    return detail::InitialInfoShared(BestRecordPerMap(data.Records<Models::ChallengeRecord>(key)));
}

Collection<Models::UserItem> InitialInfoHoldings(const JsonReader& data) {
    std::vector<Models::UserItem> holdings = data.Records<Models::UserItem>("useritems");
    std::erase_if(holdings, [](const Models::UserItem& holding) { return holding.State == Models::UserItemState::DELETED; });
    return detail::InitialInfoShared(std::move(holdings));
}

}  // namespace

// The required keys from "items" to "userProfile", in three groups.
void ApiGetInitialInfo::ReadItemKeys(const Models::JsonReader& data) {
    using namespace detail;
    Items = InitialInfoList<Models::Item>(data, "items");
    UserItems = InitialInfoHoldings(data);
    // The two best-record lists are reduced separately, so a chart may have one record in each.
    MapRecords = InitialInfoBestRecords(data, "bestRecords");
    LunaticMapRecords = InitialInfoBestRecords(data, "lunaticBestRecords");
}

void ApiGetInitialInfo::ReadChartKeys(const Models::JsonReader& data) {
    using namespace detail;
    Maps = InitialInfoList<Models::Map>(data, "maps");
    Tracks = InitialInfoList<Models::Track>(data, "tracks");
}

void ApiGetInitialInfo::ReadShopKeys(const Models::JsonReader& data) {
    using namespace detail;
    Packs = InitialInfoList<Models::Pack>(data, "packs");
    Products = InitialInfoList<Models::Product>(data, "products");
    UserProducts = InitialInfoList<Models::UserProduct>(data, "userproducts");
    // Checked before the record is built, so that an absent profile or one of another kind is
    // reported under its own key.
    if (!data.HasObject("userProfile")) JsonReader::Fail("userProfile", "is not an object");
    UserProfile = std::make_shared<Models::UserProfile>(data.Record<Models::UserProfile>("userProfile"));
}

}  // namespace Tonvale::Api
