/*
 * Tests the lab's rules without a scene: when a product is released, when a mission or a report
 * can be paid, when a badge shows and how seen products are remembered. The fixture puts a user
 * with a few records into Global, and each test replaces some of these lists before it asks the
 * static helper. The clock stands still, so that dates can be tested to the second. Product builds
 * the product handed to the helper, while List fills the user's own list, which the lobby check
 * reads.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "features/lab/RozezuzHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/lab/LabMission.h"
#include "models/lab/LabProduct.h"
#include "models/lab/UserLabMission.h"
#include "models/lab/UserLabProduct.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace Tonvale {
namespace {

using Helper::RozezuzHelper;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// The release cases lie exactly on this moment or one second to either side of it.
const engine::DateTime LabNow(2025, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc);

// Takes records with only the fields a test cares about and lets the given function complete each
// one before it is parsed. The result is a new constant list, so a test changes a collection by
// replacing it whole.
template <class T>
Collection<T> LabList(const std::vector<Json>& records, Json (*complete)(const Json&)) {
    std::vector<T> list;
    for (const Json& record : records) list.emplace_back(tests::ParsedJson(complete(record)));
    return std::make_shared<const std::vector<T>>(std::move(list));
}

// Pack 3 ("pack.lab", item 103) is the product's pack; "fragment" (item 200) pays for missions and reports.
class LabRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(LabNow);
        user = std::make_shared<User>();
        // The seen list is stored under this id, as text "42".
        user->ID = 42;
        Global::SetUser(user);
        user->Items = LabList<Models::Item>({{{"pk", 103}, {"key", "pack.lab"}}, {{"pk", 200}, {"key", "fragment"}}}, nodes::Item);
        user->Packs = LabList<Models::Pack>({{{"pk", 3}, {"packItemKey", "pack.lab"}}}, nodes::Pack);
        // Every test starts with no fragments, a locked pack, no mission records and no owned
        // product.
        Hold(0, false);
        Missions({});
        // Mission 11 is listed first although its order is 1. The two ways of choosing a first
        // mission thus give different answers: by order it is 10, by list position 11.
        user->LabMissions = LabList<Models::LabMission>(
            {{{"pk", 11}, {"order", 1}, {"price", 30}}, {{"pk", 10}, {"order", 0}, {"price", 20}}}, nodes::LabMission);
        Owned(false);
    }

    // `fragments` of the currency, and the pack's item when `packUnlocked`.
    void Hold(int64_t fragments, bool packUnlocked) {
        // The currency keeps its record even at an amount of 0.
        std::vector<Json> holdings = {{{"pk", 1}, {"ItemPk", 200}, {"amount", fragments}}};
        if (packUnlocked) holdings.push_back({{"pk", 2}, {"ItemPk", 103}, {"amount", 1}});
        user->UserItems = LabList<Models::UserItem>(holdings, nodes::Holding);
    }
    void Missions(const std::vector<Json>& records) { user->UserLabMissions = LabList<Models::UserLabMission>(records, nodes::UserLabMission); }
    // The record names product 1, the pk that Product gives by default.
    void Owned(bool owned) {
        user->UserLabProducts = LabList<Models::UserLabProduct>(owned ? std::vector<Json>{{{"LabProductPk", 1}}} : std::vector<Json>{},
                                                                nodes::UserLabProduct);
    }
    // The given fields replace the defaults of the same name, so Product({}) is product 1 with key
    // "pack.a", pack 3 and a price of 100 fragments.
    static Models::LabProduct Product(const Json& fields) {
        Json node = nodes::LabProduct({{"pk", 1}, {"key", "pack.a"}, {"PackPk", 3}, {"price", 100}, {"moneyType", "fragment"}});
        // An empty {} arrives as a null value, not as an object, and update throws on anything but
        // an object.
        if (fields.is_object()) node.update(fields);
        return Models::LabProduct(tests::ParsedJson(node));
    }
    void List(const std::vector<Json>& products) {
        std::vector<Models::LabProduct> list;
        for (const Json& fields : products) list.push_back(Product(fields));
        user->LabProducts = std::make_shared<const std::vector<Models::LabProduct>>(std::move(list));
    }

    // Shared with Global, so a list replaced here is what the helper reads at its next call.
    std::shared_ptr<User> user;
};

// Owning the product lifts only the closing date. One that opens a second from now stays
// unreleased even when owned, while one that closed a month ago is released to its owner.
TEST_F(LabRules, ReleasedBetweenStrictOpenAndCloseDatesInUtcOrOwnedAfterClose) {
    struct Case {
        const char* name;
        const char* open;
        const char* close;
        bool owned;
        bool released;
    };
    const Case cases[] = {
        // Opening exactly now is not yet open: the comparison is strict.
        {"opens now", "2025-06-01T12:00:00Z", "2025-07-01T00:00:00Z", false, false},
        {"open a second ago", "2025-06-01T11:59:59Z", "2025-07-01T00:00:00Z", false, true},
        {"opens in a second, owned", "2025-06-01T12:00:01Z", "2025-07-01T00:00:00Z", true, false},
        {"closes now, not owned", "2025-05-01T00:00:00Z", "2025-06-01T12:00:00Z", false, false},
        {"closes in a second", "2025-05-01T00:00:00Z", "2025-06-01T12:00:01Z", false, true},
        {"closed, owned", "2025-05-01T00:00:00Z", "2025-05-02T00:00:00Z", true, true},
        {"closed, not owned", "2025-05-01T00:00:00Z", "2025-05-02T00:00:00Z", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned(c.owned);
        EXPECT_EQ(RozezuzHelper::IsLabProductReleased(Product({{"openDate", c.open}, {"closeDate", c.close}})), c.released);
    }
}

// The walk takes mission 10 before 11. State 2 or 0 lets it go on, state 1 is the one that can be
// paid, and a missing record ends it: in the second case even 1000 fragments don't help mission
// 11. The price itself is enough, so 20 pays for mission 10 and 19 does not.
TEST_F(LabRules, MissionCompletableWalksByOrderAndStopsAtTheFirstMissionWithoutRecord) {
    struct Case {
        const char* name;
        std::vector<Json> records;
        int64_t fragments;
        bool canComplete;
    };
    // Mission 10 is order 0 (price 20), mission 11 order 1 (price 30); the list holds 11 first.
    const Case cases[] = {
        {"0 completed, 1 reward, enough", {{{"LabMissionPk", 10}, {"state", 2}}, {{"pk", 2}, {"LabMissionPk", 11}, {"state", 1}}}, 30, true},
        {"0 no record, 1 reward", {{{"LabMissionPk", 11}, {"state", 1}}}, 1000, false},
        {"0 proceeding, 1 reward, enough", {{{"LabMissionPk", 10}, {"state", 0}}, {{"pk", 2}, {"LabMissionPk", 11}, {"state", 1}}}, 30, true},
        {"0 reward, price - 1", {{{"LabMissionPk", 10}, {"state", 1}}}, 19, false},
        {"0 reward, price", {{{"LabMissionPk", 10}, {"state", 1}}}, 20, true},
        {"0 completed, 1 reward, one short", {{{"LabMissionPk", 10}, {"state", 2}}, {{"pk", 2}, {"LabMissionPk", 11}, {"state", 1}}}, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Missions(c.records);
        Hold(c.fragments, false);
        EXPECT_EQ(RozezuzHelper::IsLabMissionCanComplete(Product({})), c.canComplete);
    }
}

// Both conditions must hold: each mission of the pack in state 2, and at least the product's price
// of 100 fragments. The steps below break one at a time.
TEST_F(LabRules, ProductCompletableWhenEveryMissionIsPaidAndTheReportPriceIsHeld) {
    const std::vector<Json> allPaid = {{{"LabMissionPk", 10}, {"state", 2}}, {{"pk", 2}, {"LabMissionPk", 11}, {"state", 2}}};
    Missions(allPaid);
    Hold(100, false);
    EXPECT_TRUE(RozezuzHelper::IsLabPorductCanComplete(Product({})));
    Hold(99, false);
    EXPECT_FALSE(RozezuzHelper::IsLabPorductCanComplete(Product({})));
    Hold(100, false);
    // The fragments are back at 100, so only mission 11, still in state 1, makes this fail.
    Missions({{{"LabMissionPk", 10}, {"state", 2}}, {{"pk", 2}, {"LabMissionPk", 11}, {"state", 1}}});
    EXPECT_FALSE(RozezuzHelper::IsLabPorductCanComplete(Product({})));
    // A mission with no record counts as unpaid, just like one in state 1.
    Missions({{{"LabMissionPk", 10}, {"state", 2}}});
    EXPECT_FALSE(RozezuzHelper::IsLabPorductCanComplete(Product({})));
    // A pack without missions passes the first test.
    EXPECT_TRUE(RozezuzHelper::IsLabPorductCanComplete(Product({{"PackPk", 9}})));
}

// The steps change one user in turn, so each starts from the holdings and records that the step
// before left.
TEST_F(LabRules, BadgesOfCardsAndOfTheLobbyButton) {
    const Json open = {{"openDate", "2025-01-01T00:00:00Z"}, {"closeDate", "2025-12-31T00:00:00Z"}};
    // The lobby check goes through the user's products, so the list must be filled; the card check
    // is handed its product directly.
    List({open});
    // Never seen, research never started: the card and the lobby button show the badge.
    EXPECT_TRUE(RozezuzHelper::IsLabPorductShowAlarm(Product({})));
    EXPECT_TRUE(RozezuzHelper::IsShowLobbyRozezuzAlarm());
    // An unlocked pack shows no badge, whatever its missions.
    Hold(1000, true);
    // Mission 10 costs 20 with 1000 held, and the product is still unseen. Only the unlocked pack
    // keeps the badge away.
    Missions({{{"LabMissionPk", 10}, {"state", 1}}});
    EXPECT_FALSE(RozezuzHelper::IsLabPorductShowAlarm(Product({})));
    EXPECT_FALSE(RozezuzHelper::IsShowLobbyRozezuzAlarm());
    // Research started once on the pack's first listed mission (11): seen, and nothing to pay.
    Hold(0, false);
    Missions({{{"LabMissionPk", 11}, {"state", 0}}});
    EXPECT_TRUE(RozezuzHelper::IsLabProductShown(Product({})));
    EXPECT_FALSE(RozezuzHelper::IsLabPorductShowAlarm(Product({})));
    EXPECT_FALSE(RozezuzHelper::IsShowLobbyRozezuzAlarm());
    // A record of another mission than the first listed does not count as seen.
    Missions({{{"LabMissionPk", 10}, {"state", 0}}});
    EXPECT_FALSE(RozezuzHelper::IsLabProductShown(Product({})));
    // A guest never sees the lobby badge.
    user->IsGuest = true;
    // The record of mission 10 left the product unseen, so only the guest flag holds the badge
    // back here.
    EXPECT_FALSE(RozezuzHelper::IsShowLobbyRozezuzAlarm());
    user->IsGuest = false;
    // A product not on offer lights nothing.
    List({{{"openDate", "2025-07-01T00:00:00Z"}, {"closeDate", "2025-12-31T00:00:00Z"}}});
    EXPECT_FALSE(RozezuzHelper::IsShowLobbyRozezuzAlarm());
}

// One stored setting holds an entry for each account id, and each entry is a JSON array of product
// keys. Saving for one account must leave the entries of others as they were.
TEST_F(LabRules, TheSeenListKeepsEachAccountsEntry) {
    UserConfigs::SaveData(UserConfigs::LabProductShown, "7", R"(["pack.other"])");
    RozezuzHelper::SaveLabProductShown(Product({}));
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::LabProductShown, "42"), std::optional<std::string>(R"(["pack.a"])"));
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::LabProductShown, "7"), std::optional<std::string>(R"(["pack.other"])"));
    // No mission record exists here, so the stored key alone makes the product count as seen.
    EXPECT_TRUE(RozezuzHelper::IsLabProductShown(Product({})));

    // Saving again writes nothing.
    const std::string stored = UserConfigs::LabProductShown.Value();
    int writes = 0;
    // Counting starts after the first save, so only the repeated one could raise the number.
    auto subscription = UserConfigs::LabProductShown.OnDataChangedAsObservable().Subscribe([&](const std::string&) { ++writes; });
    RozezuzHelper::SaveLabProductShown(Product({}));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(UserConfigs::LabProductShown.Value(), stored);

    // A second key is appended in the order seen.
    RozezuzHelper::SaveLabProductShown(Product({{"key", "pack.b"}}));
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::LabProductShown, "42"), std::optional<std::string>(R"(["pack.a","pack.b"])"));
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::LabProductShown, "7"), std::optional<std::string>(R"(["pack.other"])"));

    // Another account on the device starts with its own empty list.
    user->ID = 7;
    // The entry of account 7 holds "pack.other" from above and not "pack.a", which only account 42
    // has seen.
    EXPECT_FALSE(RozezuzHelper::IsLabProductShown(Product({})));
}

}  // namespace
}  // namespace Tonvale
