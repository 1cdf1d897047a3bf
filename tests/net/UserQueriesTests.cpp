/*
 * Checks the questions that User answers from its lists: item keys and names, unlocks, energy,
 * best records, products, favourites and account state. Each test fills the lists directly from
 * short JSON texts, asks, and compares, with no server involved. Most answers join lists: a key
 * leads to an item, and the item's pk leads to the holding that names it in ItemPk. The clock, the
 * log sink and the user and constants in Global are process-wide, so tests that depend on them set
 * them first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "frame/util/Global.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/lab/UserLabProduct.h"
#include "models/shop/UserProduct.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Models::JsonReader;

using tests::nodes::Records;

// The reference time. The holding periods below are written around it, and the energy fixture uses
// it as the moment of renewal.
const engine::DateTime Noon(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc);

// Items 5 and 7 share a key and the earlier one wins. A key without an item gives -1, as does a
// User whose list is not set.
TEST(UserQueries, ItemIdFromKeyTakesTheFirstMatch) {
    User user;
    EXPECT_EQ(user.GetItemIDFromKey("sfx.a"), -1);  // no items yet
    user.Items = Records<Models::Item>(R"([{"pk": 5, "key": "sfx.a"}, {"pk": 6, "key": "sfx.b"}, {"pk": 7, "key": "sfx.a"}])", tests::nodes::Item);
    EXPECT_EQ(user.GetItemIDFromKey("sfx.a"), 5);
    EXPECT_EQ(user.GetItemIDFromKey("sfx.b"), 6);
    EXPECT_EQ(user.GetItemIDFromKey("sfx.c"), -1);
}

// Enough keys that the index probes past taken slots; a list that replaces the old one is read anew.
TEST(UserQueries, EveryKeyOfALargeCatalogueFindsItsFirstItem) {
    User user;
    nlohmann::json items = nlohmann::json::array();
    // The remainder makes keys repeat: items 2001 to 3000 reuse "map.1" to "map.1000", so "map.1"
    // belongs to items 1 and 2001 and must give 1. Item 2000 gets "map.0".
    for (int i = 1; i <= 3000; ++i) items.push_back({{"pk", i}, {"key", "map." + std::to_string(i % 2000)}});
    user.Items = Records<Models::Item>(items.dump().c_str(), tests::nodes::Item);
    // A fatal check, so a broken index reports its first wrong key and not up to 2000 of them.
    for (int i = 1; i <= 2000; ++i) ASSERT_EQ(user.GetItemIDFromKey("map." + std::to_string(i % 2000)), i) << i;
    // Remainders end at 1999, so this key was never made, even though an item with pk 2000 exists.
    EXPECT_EQ(user.GetItemIDFromKey("map.2000"), -1);
    EXPECT_EQ(user.GetItemIDFromKey(""), -1);
    // The new list is shorter and gives "map.1" another pk. An index left over from the old list
    // would still answer 1 here, and 2 for "map.2".
    user.Items = Records<Models::Item>(R"([{"pk": 9, "key": "map.1"}])", tests::nodes::Item);
    EXPECT_EQ(user.GetItemIDFromKey("map.1"), 9);
    EXPECT_EQ(user.GetItemIDFromKey("map.2"), -1);
}

TEST(UserQueries, ItemNameNeedsTheCatalogueTheHoldingsAndAnAccount) {
    User user;
    EXPECT_EQ(user.GetItemName("sfx.a"), std::nullopt);
    user.Items = Records<Models::Item>(R"([{"pk": 5, "key": "sfx.a"}, {"pk": 6, "key": "sfx.b"}])", tests::nodes::Item);
    EXPECT_EQ(user.GetItemName("sfx.a"), std::nullopt);  // no holdings read yet
    // An empty list counts as read, unlike a null one: from here on names are found although
    // nothing is held.
    user.UserItems = Records<Models::UserItem>("[]", tests::nodes::Holding);
    // Makes sure there is a real name to compare, so the next check cannot pass on two empty
    // texts.
    ASSERT_FALSE(user.Items->at(1).Name().empty());
    EXPECT_EQ(user.GetItemName("sfx.b"), user.Items->at(1).Name());  // held or not
    EXPECT_EQ(user.GetItemName("sfx.c"), std::nullopt);
    // The lists stay as they are; being a guest is enough to withhold the name.
    user.IsGuest = true;
    EXPECT_EQ(user.GetItemName("sfx.b"), std::nullopt);
}

TEST(UserQueries, ItemUnlockedByHoldingState) {
    engine::Clock::SetFixed(Noon);
    User user(true);  // a guest's holdings unlock the same way
    user.Items = Records<Models::Item>(R"([
        {"pk": 1, "key": "released"}, {"pk": 2, "key": "deleted"}, {"pk": 3, "key": "window"},
        {"pk": 4, "key": "before"}, {"pk": 5, "key": "after"}, {"pk": 6, "key": "new.state"},
        {"pk": 7, "key": "not.held"}, {"pk": 8, "key": "starts.now"}, {"pk": 9, "key": "ends.now"}])", tests::nodes::Item);
    // Item 1 is held twice, first with state 0 and then with state 4, and must count as unlocked:
    // the first holding decides. State 1 is the one judged by its dates, while the unfamiliar
    // state 9 unlocks like state 0.
    user.UserItems = Records<Models::UserItem>(R"([
        {"pk": 11, "ItemPk": 1, "state": 0},
        {"pk": 12, "ItemPk": 2, "state": 4},
        {"pk": 13, "ItemPk": 3, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 14, "ItemPk": 4, "state": 1, "startDate": "2025-03-11T00:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 15, "ItemPk": 5, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-10T11:59:59Z"},
        {"pk": 16, "ItemPk": 6, "state": 9},
        {"pk": 18, "ItemPk": 8, "state": 1, "startDate": "2025-03-10T12:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 19, "ItemPk": 9, "state": 1, "startDate": "2025-03-01T00:00:00Z", "endDate": "2025-03-10T12:00:00Z"},
        {"pk": 20, "ItemPk": 1, "state": 4}])", tests::nodes::Holding);
    // Both ends of a period belong to it. "starts.now" and "ends.now" touch Noon exactly and are
    // open, while "after" ended one second earlier and is closed.
    const std::pair<const char*, bool> cases[] = {
        {"released", true}, {"deleted", false}, {"window", true},  {"before", false},   {"after", false},
        {"new.state", true}, {"not.held", false}, {"no.item", false}, {"starts.now", true}, {"ends.now", true},
    };
    for (const auto& [key, unlocked] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(user.GetItemUnlocked(std::string_view(key)), unlocked);
    }
    // -1 is what the key lookup returns when it finds nothing, so the lookup by number has to
    // refuse it.
    EXPECT_FALSE(user.GetItemUnlocked(int64_t{-1}));
}

// A key's unlock is read once the lists are joined: a period is still judged at the time of asking, a
// long key finds its item as a short one does, and lists that replace the old ones are read anew.
TEST(UserQueries, KeyUnlocksFollowTheClockAndNewLists) {
    engine::Clock::SetFixed(Noon);
    User user;
    const std::string longKey = "map.a-key-longer-than-most-of-them.7";
    // Items 1 and 4 share the key "before". Item 3 gets the first 22 characters of the long key,
    // so a comparison that stopped early would confuse it with item 2.
    user.Items = Records<Models::Item>(("[{\"pk\": 1, \"key\": \"before\"}, {\"pk\": 2, \"key\": \"" + longKey +
                                        "\"}, {\"pk\": 3, \"key\": \"" + longKey.substr(0, 22) +
                                        "\"}, {\"pk\": 4, \"key\": \"before\"}]").c_str(),
                                       tests::nodes::Item);
    // Item 4 is held without a period, yet "before" must stay locked: only the first item of a key
    // is asked, and item 1 opens on 11 March. Item 3 has no holding at this point.
    user.UserItems = Records<Models::UserItem>(R"([
        {"pk": 11, "ItemPk": 1, "state": 1, "startDate": "2025-03-11T00:00:00Z", "endDate": "2025-03-31T00:00:00Z"},
        {"pk": 12, "ItemPk": 2, "state": 0}, {"pk": 14, "ItemPk": 4, "state": 0}])", tests::nodes::Holding);
    EXPECT_FALSE(user.GetItemUnlocked(std::string_view("before")));  // the first item of the key, not yet in its period
    EXPECT_TRUE(user.GetItemUnlocked(longKey));
    EXPECT_FALSE(user.GetItemUnlocked(longKey.substr(0, 22)));  // a key that is the long one's start is another
    EXPECT_FALSE(user.GetItemUnlocked(longKey + "0"));
    // Two days on is noon of 12 March, inside the period of item 1. No list has changed, so a
    // stored yes or no from the earlier call would be wrong now.
    engine::Clock::SetFixed(Noon + engine::TimeSpan::FromDays(2));
    EXPECT_TRUE(user.GetItemUnlocked(std::string_view("before")));
    // Only the holdings are replaced and the items stay. The unlock must move from items 1 and 2
    // to item 3.
    user.UserItems = Records<Models::UserItem>(R"([{"pk": 13, "ItemPk": 3, "state": 0}])", tests::nodes::Holding);
    EXPECT_FALSE(user.GetItemUnlocked(std::string_view("before")));
    EXPECT_FALSE(user.GetItemUnlocked(longKey));
    EXPECT_TRUE(user.GetItemUnlocked(longKey.substr(0, 22)));
    // Now the items are replaced and the holdings stay. Holding 13 still points at pk 3, so the
    // new key opens and the old one is gone.
    user.Items = Records<Models::Item>(R"([{"pk": 3, "key": "renamed"}])", tests::nodes::Item);
    EXPECT_TRUE(user.GetItemUnlocked(std::string_view("renamed")));
    EXPECT_FALSE(user.GetItemUnlocked(longKey.substr(0, 22)));
    // Gives the clock back, so that later tests do not run at the fixed time.
    engine::Clock::Reset();
}

// A signed-in player with energy of max 5, one unit per 600 s, renewed at Noon.
class Energy : public ::testing::Test {
protected:
    void SetUp() override {
        auto meta = MetaData::FromJson(tests::ParsedJson(R"({
            "darkArea": {"cumulativeScorePercentageByPlayCount": []},
            "musicListCategories": {"difficulties": {"values": {"thumb": [], "multi": []}},
                "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
            "heart": {"veziradovova": {"max": 5, "regenTime": 600}},
            "bossDifficulties": {"thumb": 15, "multi": 16}, "darkAreaSeasons": []})"));
        // Stops here if the constants could not be read, because the next line dereferences the
        // result.
        ASSERT_TRUE(meta);
        metaData = std::make_shared<MetaData>(std::move(*meta));
        // The energy methods take the maximum and the interval from these published constants, so
        // a test can change them through metaData.
        Global::SetMetaData(metaData);
        user = std::make_shared<User>();
        user->Items = Records<Models::Item>(R"([{"pk": 1, "key": "veziradovova"}, {"pk": 2, "key": "performerexp"}])", tests::nodes::Item);
        Hold(2);
        Global::SetUser(user);
    }

    // Replaces all holdings: the given energy, renewed at Noon whatever the clock says, and 77 of
    // "performerexp". Calling it again starts over, which lets one test go through many amounts.
    void Hold(int64_t amount) {
        user->UserItems = Records<Models::UserItem>(
            ("[{\"pk\": 10, \"ItemPk\": 1, \"amount\": " + std::to_string(amount) + ", \"renewedDate\": " +
             std::to_string(Noon.ToUnixTimeSeconds()) + "}, {\"pk\": 11, \"ItemPk\": 2, \"amount\": 77}]")
                .c_str(),
            tests::nodes::Holding);
    }

    // Sets the clock relative to the renewal at Noon. A negative number puts it before the
    // renewal.
    static void At(int64_t secondsAfterRenewal) {
        engine::Clock::SetFixed(engine::DateTime::FromUnixTimeSeconds(Noon.ToUnixTimeSeconds() + secondsAfterRenewal));
    }

    std::shared_ptr<MetaData> metaData;
    std::shared_ptr<User> user;
};

TEST_F(Energy, RegeneratesOneUnitPerIntervalUpToTheMaximum) {
    struct Case { int64_t held; int64_t after; int64_t energy; };
    // Only whole intervals count: 2 held after 1199 s gives 2 + 1 = 3, and the second unit comes
    // at 1200 s. After 3600 s six units would make 8, so the maximum of 5 applies. At -601 s a
    // plain division would give -1 and take a unit away, but the amount must stay 2.
    const Case cases[] = {
        {2, 0, 2},    {2, 599, 2},  {2, 600, 3},   {2, 1199, 3}, {2, 1200, 4},
        {2, 1800, 5}, {2, 3600, 5}, {7, 3600, 7},  // above the maximum stays
        {2, -1, 2},   {2, -601, 2}, {2, -100000, 2},  // a clock behind the renewal gains nothing, loses nothing
        {5, 0, 5},    {0, 600, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " held, " << c.after << " s later");
        Hold(c.held);
        At(c.after);
        EXPECT_EQ(user->GetVeziraDovova(), c.energy);
        // Asking for the amount by key has to give the regenerated value, not the stored one.
        EXPECT_EQ(user->GetItemAmount("veziradovova"), c.energy);
    }
}

TEST_F(Energy, NoRegenerationWithoutAnIntervalAndNothingForAGuest) {
    // With an interval of 0 the elapsed time must not be divided by it; the stored amount is
    // returned as it is.
    metaData->VeziraDovova->VeziraDovovaRegenTime = 0;
    At(100000);
    EXPECT_EQ(user->GetVeziraDovova(), 2);
    // The holdings are still in place, but a guest gets 0 for each amount and for the renewal
    // date.
    user->IsGuest = true;
    EXPECT_EQ(user->GetItemAmount("veziradovova"), 0);
    EXPECT_EQ(user->GetItemAmount("performerexp"), 0);
    EXPECT_EQ(user->GetItemRenewedDate("veziradovova"), 0);
}

TEST_F(Energy, AmountsAndPerformerExperience) {
    EXPECT_EQ(user->GetItemAmount("performerexp"), 77);
    EXPECT_EQ(user->GetItemAmount("unknown"), 0);
    EXPECT_EQ(user->GetItemRenewedDate("veziradovova"), Noon.ToUnixTimeSeconds());
    // Takes the current "performerexp" amount over into PerformerLastEXP.
    user->InitUserData();
    EXPECT_EQ(user->PerformerLastEXP, 77);
    // A User without lists answers 0 rather than failing, even while the constants are published.
    User empty;
    EXPECT_EQ(empty.GetItemAmount("performerexp"), 0);
    EXPECT_EQ(empty.GetVeziraDovova(), 0);
}

// The catalogue of pack 1 (released, key "pack.One", held), pack 2 (unreleased, its item missing),
// tracks and charts of them, a deleted chart holding and an unheld story.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines of all levels are kept here, so the counts below also cover messages that are not
        // errors.
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
        user = std::make_shared<User>();
        // "pack.Two", "track.missing" and "map.gone" have no item here, which gives each kind of
        // unlock a broken reference to meet. "story" has a single part on purpose, for the story
        // test.
        user->Items = Records<Models::Item>(R"([
            {"pk": 1, "key": "pack.One", "category": 5}, {"pk": 2, "key": "track.a", "category": 8},
            {"pk": 3, "key": "map.a.1", "category": 52}, {"pk": 4, "key": "map.a.2", "category": 52},
            {"pk": 5, "key": "story.One.1"}, {"pk": 6, "key": "story"}, {"pk": 7, "key": "story.Three.2"},
            {"pk": 8, "key": "map.a.3", "category": 52}])", tests::nodes::Item);
        // Story item 7 is held with state 4, as is chart item 4, so the two kinds of unlock can be
        // compared on a deleted holding. Item 5 is not held at all.
        user->UserItems = Records<Models::UserItem>(R"([
            {"pk": 10, "ItemPk": 1}, {"pk": 11, "ItemPk": 2}, {"pk": 12, "ItemPk": 3}, {"pk": 13, "ItemPk": 4, "state": 4},
            {"pk": 14, "ItemPk": 7, "state": 4}, {"pk": 15, "ItemPk": 6}, {"pk": 16, "ItemPk": 8}])", tests::nodes::Holding);
        user->Packs = Records<Models::Pack>(R"([{"pk": 1, "packItemKey": "pack.One", "state": 1},
            {"pk": 2, "packItemKey": "pack.Two", "state": 0}])", tests::nodes::Pack);
        user->Tracks = Records<Models::Track>(R"([{"pk": 100, "PackPk": 1, "trackItemKey": "track.a"},
            {"pk": 101, "PackPk": 2, "trackItemKey": "track.missing"}])", tests::nodes::Track);
        user->Maps = Records<Models::Map>(R"([{"pk": 1000, "TrackPk": 100, "mapItemKey": "map.a.1"},
            {"pk": 1001, "TrackPk": 100, "mapItemKey": "map.a.2"}, {"pk": 1002, "TrackPk": 100, "mapItemKey": "map.gone"}])", tests::nodes::Map);
        Global::SetUser(user);
    }

    std::shared_ptr<User> user;
    std::vector<std::string> errors;
};

TEST_F(Catalogue, UnlocksOfPacksTracksChartsAndStories) {
    // The typed argument picks the lookup by pack number; the string_view further down picks the
    // one by key.
    EXPECT_TRUE(user->GetPackUnlock(int64_t{1}));
    EXPECT_FALSE(user->GetPackUnlock(int64_t{2}));  // its item is missing: logged
    EXPECT_FALSE(user->GetPackUnlock(int64_t{3}));  // unknown pack: not logged
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(user->GetPackUnlock(std::string_view("pack.One")));
    EXPECT_FALSE(user->GetPackUnlock(std::string_view("pack.one")));  // exact key
    EXPECT_TRUE(user->PackReleased("PACK.ONE"));                      // any case
    EXPECT_FALSE(user->PackReleased("pack.Two"));                     // not released

    // Cleared before each group so that its count stands alone.
    errors.clear();
    EXPECT_TRUE(user->GetTrackUnlock(100));
    EXPECT_FALSE(user->GetTrackUnlock(101));
    EXPECT_FALSE(user->GetTrackUnlock(102));
    // Two refusals leave two lines, whereas the two refused packs above left one.
    EXPECT_EQ(errors.size(), 2u);

    errors.clear();
    EXPECT_TRUE(user->GetMapUnlock(1000));
    EXPECT_FALSE(user->GetMapUnlock(1001));  // a deleted holding
    EXPECT_FALSE(user->GetMapUnlock(1002));  // its item is missing
    EXPECT_FALSE(user->GetMapUnlock(1003));  // no such chart
    // Three charts are refused but two lines are logged, so one of the refusals has to be silent.
    EXPECT_EQ(errors.size(), 2u);

    EXPECT_FALSE(user->GetStoryUnlock("One"));   // no holding of story.One.1
    // "story" is held, so only its missing second part keeps it from matching an empty name.
    EXPECT_FALSE(user->GetStoryUnlock(""));      // a key without a second part never matches
    // The name is compared with the second part of the key, here "Three" in "story.Three.2".
    // Unlike an item unlock, the state of the holding is not considered.
    EXPECT_TRUE(user->GetStoryUnlock("Three"));  // a deleted holding still counts
}

TEST_F(Catalogue, CategoryListsKeepCatalogueOrderAndSkipLockedItems) {
    // Items 3, 4 and 8 are charts. Item 4 has the deleted holding 13 and drops out, which leaves
    // holdings 12 and 16 in the order of their items.
    const auto holdings = user->GetUserItemsCategory(Models::ItemCategoryType::MAP);
    ASSERT_EQ(holdings.size(), 2u);
    EXPECT_EQ(holdings[0].UserItemID, 12);
    EXPECT_EQ(holdings[1].UserItemID, 16);
    const auto items = user->GetItemsUnlockCategory(Models::ItemCategoryType::MAP);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Key, "map.a.1");
    EXPECT_EQ(items[1].Key, "map.a.3");
}

TEST(UserQueries, RecordsAndNewRecords) {
    auto user = std::make_shared<User>();
    user->BestMapRecords = Records<Models::ChallengeRecord>(R"([
        {"pk": 1, "PackPk": 1, "TrackPk": 10, "MapPk": 100, "rate": 9500, "score": 950000},
        {"pk": 2, "PackPk": 1, "TrackPk": 10, "MapPk": 101, "rate": 8000, "score": 800000}])", tests::nodes::ChallengeRecord);
    // Chart 100 is in both lists with different results, so an answer taken from the wrong list is
    // noticed. The second argument of the best-rate and best-score calls chooses this list when
    // true.
    user->BestLunaticMapRecords = Records<Models::ChallengeRecord>(
        R"([{"pk": 3, "PackPk": 1, "TrackPk": 10, "MapPk": 100, "rate": 7000, "score": 700000}])", tests::nodes::ChallengeRecord);
    Global::SetUser(user);
    EXPECT_EQ(user->GetBestRate(100, false), 9500);
    EXPECT_EQ(user->GetBestScore(100, true), 700000);
    EXPECT_EQ(user->GetBestRate(102, false), 0);
    EXPECT_EQ(user->GetRecord(1, 10, 101).Score, 800000);
    // Chart 101 exists, but under pack 1. Pack, track and chart must all match, and a miss gives a
    // record with score 0.
    EXPECT_EQ(user->GetRecord(2, 10, 101).Score, 0);

    // Builds a finished play from chart and rate alone, leaving the other fields to the node
    // builder.
    const auto played = [](int64_t map, int64_t rate) {
        return Models::ChallengeRecord(tests::ParsedJson(tests::nodes::ChallengeRecord({{"MapPk", map}, {"rate", rate}})));
    };
    EXPECT_FALSE(user->CheckIsNewRecord(played(100, 9500)));  // equal is not new
    // The stored rate is 9500, so 9501 is the smallest rate that beats it. The lunatic rate of
    // 7000 is not the measure here.
    EXPECT_TRUE(user->CheckIsNewRecord(played(100, 9501)));
    EXPECT_FALSE(user->CheckIsNewRecord(played(100, 100)));
    // A rate of 0 still counts as new when the chart has no record, so a missing record is not
    // treated as a stored 0.
    EXPECT_TRUE(user->CheckIsNewRecord(played(555, 0)));  // no stored record of the chart
}

TEST(UserQueries, ProductsLabAndAccount) {
    auto user = std::make_shared<User>();
    // Product 1 appears twice, first with no purchases and then with five. The later record must
    // not unlock it.
    user->UserProducts = Records<Models::UserProduct>(R"([{"ProductPk": 1, "buyCount": 0}, {"ProductPk": 2, "buyCount": 3},
        {"ProductPk": 1, "buyCount": 5}])", tests::nodes::UserProduct);
    user->UserLabProducts = Records<Models::UserLabProduct>(R"([{"pk": 1, "LabProductPk": 40}])", tests::nodes::UserLabProduct);
    user->PlayListFavorites = std::make_shared<const std::vector<int64_t>>(std::vector<int64_t>{7, 8});
    Global::SetUser(user);
    EXPECT_FALSE(user->GetProductUnlocked(1));  // the first record decides
    EXPECT_TRUE(user->GetProductUnlocked(2));
    EXPECT_FALSE(user->GetProductUnlocked(3));
    EXPECT_TRUE(user->GetLabProductUnlock(40));
    EXPECT_FALSE(user->GetLabProductUnlock(41));
    EXPECT_TRUE(user->IsPlayListFavoriteTrack(8));
    EXPECT_FALSE(user->IsPlayListFavoriteTrack(9));
    // The favourites still contain 8, but a guest has none.
    user->IsGuest = true;
    EXPECT_FALSE(user->IsPlayListFavoriteTrack(8));

    // Several permissions share one number: 2 | 4 is 6, which must include NORMAL and not SUPER.
    user->Permission = 2 | 4;
    EXPECT_TRUE(user->HasPermission(UserPermission::NORMAL));
    EXPECT_FALSE(user->HasPermission(UserPermission::SUPER));

    struct Case { int32_t state; bool linked; bool nickname; bool email; };
    // The nickname depends on the state alone. The email is denied in just one of the four
    // combinations, state 1 with a linked account; state 0 has it, linked or not.
    const Case cases[] = {{0, false, false, true}, {0, true, false, true}, {1, false, true, true}, {1, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state << " " << c.linked);
        user->UserState = c.state;
        user->AccountLinked = c.linked;
        EXPECT_EQ(user->HasUserNickName(), c.nickname);
        EXPECT_EQ(user->HasUserEmail(), c.email);
    }
}

}  // namespace
}  // namespace Tonvale
