/*
 * Checks the album rules of ReziAlbumHelper: price and discount, opening dates, play rights, clear
 * counts, condition texts and play constraints. The helper calls take no user, so the fixture
 * builds a User, hands it to Global and keeps a pointer through which tests swap whole record
 * lists. Records are written as JSON nodes and read by the model constructors. SetUp fixes the
 * clock and fills the catalogue; a test then calls Own, Unlock, Texts or CaptureErrors before the
 * helper calls that depend on them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/ParsedJson.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "features/album/ReziAlbumHelper.h"
#include "frame/data/ScriptManager.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/Album.h"
#include "models/album/AlbumOpenCondition.h"
#include "models/album/AlbumPlayConstraint.h"
#include "models/album/UserAlbum.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/json/JsonReader.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/User.h"
#include "support/RecordNodes.h"

namespace Tonvale {
namespace {

using Helper::ReziAlbumHelper;
using Json = nlohmann::json;
namespace nodes = tests::nodes;

// Noon UTC, the present for every test until it sets another. The membership expiry further down
// is computed from it.
const engine::DateTime AlbumHelperNow(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc);

// Goes through the model's own constructor, so no member is set by hand and a test can fail on a
// wrong key as well as on a wrong rule.
template <class T>
T AlbumHelperBuild(const Json& node) {
    return T(tests::ParsedJson(node));
}

// Moves the records into a shared constant vector. A list cannot be edited once it is on the user,
// so a test changes records by assigning a new list.
template <class T>
Collection<T> AlbumHelperList(std::vector<T> records) {
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// A catalogue of four packs, each with one track (11..14) and one chart (21..24); `owned` packs are held.
class AlbumRules : public ::testing::Test {
protected:
    // Links the records so that ownership can be followed: chart 22 names track 12, track 12 names
    // pack 2, pack 2 names the key pack.p2, and item 102 carries that key. A UserItem with ItemPk
    // 102 therefore makes chart 22 owned.
    void SetUp() override {
        engine::Clock::SetFixed(AlbumHelperNow);
        user = std::make_shared<User>();
        // The fixture and Global share this one User, so a list assigned through the member is
        // what the helper sees at its next call, with no second SetUser.
        Global::SetUser(user);
        std::vector<Models::Item> items;
        std::vector<Models::Pack> packs;
        std::vector<Models::Track> tracks;
        std::vector<Models::Map> maps;
        for (int i = 1; i <= 4; ++i) {
            // Pack and item are tied by this text and not by a number, so both nodes must use the
            // same string.
            const std::string packKey = "pack.p" + std::to_string(i);
            items.push_back(AlbumHelperBuild<Models::Item>(nodes::Item({{"pk", 100 + i}, {"key", packKey}})));
            packs.push_back(AlbumHelperBuild<Models::Pack>(nodes::Pack({{"pk", i}, {"packItemKey", packKey}, {"title", "Pack " + std::to_string(i)}})));
            tracks.push_back(AlbumHelperBuild<Models::Track>(nodes::Track({{"pk", 10 + i}, {"PackPk", i}})));
            maps.push_back(AlbumHelperBuild<Models::Map>(nodes::Map({{"pk", 20 + i}, {"TrackPk", 10 + i}})));
        }
        user->Items = AlbumHelperList(std::move(items));
        user->Packs = AlbumHelperList(std::move(packs));
        user->Tracks = AlbumHelperList(std::move(tracks));
        user->Maps = AlbumHelperList(std::move(maps));
        // Starts with an empty holdings list instead of an unset one; a test that skips Own holds
        // no pack.
        Own({});
    }
    // The sink set by CaptureErrors holds a raw this. It has to go before the fixture is
    // destroyed, or the next logged error would write to a dead vector. Clock and user stay set
    // until the next SetUp replaces them.
    void TearDown() override { engine::Logger::SetSink(nullptr); }

    // Replaces all holdings instead of adding to them: Own({1, 3}) after Own({1, 2, 3}) takes pack
    // 2 away. Pack n is held through item 100 + n, the numbering of SetUp.
    void Own(const std::vector<int>& packs) {
        std::vector<Models::UserItem> holdings;
        for (const int pack : packs) holdings.push_back(AlbumHelperBuild<Models::UserItem>(nodes::Holding({{"pk", pack}, {"ItemPk", 100 + pack}})));
        user->UserItems = AlbumHelperList(std::move(holdings));
    }
    // A field given by the test overwrites the same key here, and a list is replaced whole, not
    // merged.
    static Models::Album MakeAlbum(const Json& fields) {
        Json node = nodes::Album({{"isTemporary", false}, {"hiddenCoverMapPks", Json::array()}, {"hiddenModeMapPks", Json::array()}});
        node.update(fields);
        return AlbumHelperBuild<Models::Album>(node);
    }
    // Writes the play order as numbered keys that count from 1: Charts({23, 21}) gives mapCount 2,
    // mapPk1 23 and mapPk2 21. The positions passed to the helper count from 0.
    static Json Charts(std::vector<int> mapIDs) {
        Json fields = {{"mapCount", mapIDs.size()}};
        for (size_t i = 0; i < mapIDs.size(); ++i) fields["mapPk" + std::to_string(i + 1)] = mapIDs[i];
        return fields;
    }
    // Replaces the whole list, and a record's presence is what unlocks an album, so one call must
    // name every album the test wants open.
    void Unlock(std::vector<Json> records) {
        std::vector<Models::UserAlbum> albums;
        for (const Json& record : records) albums.push_back(AlbumHelperBuild<Models::UserAlbum>(nodes::UserAlbum(record)));
        user->UserAlbums = AlbumHelperList(std::move(albums));
    }
    // The ScriptManager object is created at the first call and kept by the fixture. Rows are key,
    // comma, English text and a newline; the header line is put in front here.
    void Texts(std::string_view rows) {
        if (!texts) {
            texts = engine::GameObject::Create("Texts");
            texts->AddComponent<ScriptManager>();
        }
        const std::string table = "key,en\n" + std::string(rows);
        // The bytes belong to the local string, which is gone when this method returns.
        L::Add({reinterpret_cast<const uint8_t*>(table.data()), table.size()});
    }
    // Collects from the moment of the call, so its place in a test decides which errors count. The
    // list is not cleared in between, so later counts include earlier errors.
    void CaptureErrors() {
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }

    std::shared_ptr<User> user;
    engine::Ref<engine::GameObject> texts;
    std::vector<std::string> errors;
};

// The price starts at the minimum and rises with the share of charts not owned: one of three
// between 100 and 300 gives 100 + 200 / 3 = 166.67, expected as 166. The discount is that rise as
// a percentage of the maximum: 66.67 / 300 is 22.2 percent, expected as 22. Fractions are dropped,
// not rounded: 37.5 gives 37.
TEST_F(AlbumRules, TheReadyPriceGrowsWithTheChartsNotOwnedInSinglePrecision) {
    struct Case {
        const char* name;
        int min, max;
        std::vector<int> charts;
        std::vector<int> owned;
        int price, discount;
        bool notOwn;
    };
    // The last two rows are edges. With equal bounds the charts do not count as not owned, though
    // no pack is held. With a maximum of 0 the price is -50 + 50 = 0, and the discount is 0
    // although a percentage of 0 has no value.
    const Case cases[] = {
        {"3 charts, all owned", 100, 300, {21, 22, 23}, {1, 2, 3}, 100, 0, false},
        {"3 charts, 1 not owned", 100, 300, {21, 22, 23}, {1, 2}, 166, 22, true},
        {"3 charts, 2 not owned", 100, 300, {21, 22, 23}, {1}, 233, 44, true},
        {"3 charts, none owned", 100, 300, {21, 22, 23}, {}, 300, 66, true},
        {"4 charts, 1 not owned", 500, 1000, {21, 22, 23, 24}, {1, 2, 3}, 625, 12, true},
        {"4 charts, 3 not owned", 500, 1000, {21, 22, 23, 24}, {4}, 875, 37, true},
        {"equal bounds", 400, 400, {21, 22, 23}, {}, 400, 0, false},
        {"no maximum", -50, 0, {21}, {}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        Json fields = Charts(c.charts);
        fields.update({{"minPrice", c.min}, {"maxPrice", c.max}});
        const Models::Album album = MakeAlbum(fields);
        EXPECT_EQ(ReziAlbumHelper::GetReadyPrice(album), c.price);
        EXPECT_EQ(ReziAlbumHelper::GetDiscountPercentageString(album), c.discount);
        EXPECT_EQ(ReziAlbumHelper::IsAlbumMapNotOwn(album), c.notOwn);
        // This depends on the two bounds alone, not on what the player holds, so the row with all
        // charts owned counts too.
        EXPECT_EQ(ReziAlbumHelper::IsDiscountAlbum(album), c.min != c.max);
    }
}

// Chart 22 is charged as not owned even while pack 2 is held, so one of three gives 166 as in the
// price table. The node names no bounds; the 166 also rests on its defaults being 100 and 300.
TEST_F(AlbumRules, AHiddenChartRaisesThePriceButIsNeverTheOneNotOwned) {
    Own({1, 2, 3});
    Json fields = Charts({21, 22, 23});
    fields.update({{"hiddenDifficultyMapPks", {22}}});
    const Models::Album album = MakeAlbum(fields);
    // Position 1 is the second chart, 22. Position 3 is one past the end of three charts and must
    // answer false.
    EXPECT_TRUE(ReziAlbumHelper::IsMapHidden(album, 1));
    EXPECT_FALSE(ReziAlbumHelper::IsMapAlbumHidden(album, 1)) << "only its difficulty is hidden";
    EXPECT_FALSE(ReziAlbumHelper::IsMapHidden(album, 3)) << "past the list";
    EXPECT_EQ(ReziAlbumHelper::GetReadyPrice(album), 166);
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumMapNotOwn(album));

    Own({1, 3});
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumMapNotOwn(album)) << "the pack not held is only the hidden chart's";
    // Now the visible chart 23 lacks its pack as well, and one such chart is enough.
    Own({1});
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumMapNotOwn(album));
}

// Chart 99 has no record, so no pack can be found for it. It adds its third of the price range
// although packs 1 to 3 are held.
TEST_F(AlbumRules, GapsInTheCatalogueCostTheirShareAndAnEmptyAlbumItsMinimum) {
    CaptureErrors();
    Own({1, 2, 3});
    Json fields = Charts({21, 99, 23});
    const Models::Album album = MakeAlbum(fields);
    EXPECT_EQ(ReziAlbumHelper::GetReadyPrice(album), 166) << "a chart the catalogue lacks is not owned";
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumMapNotOwn(album));
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(ReziAlbumHelper::GetTrackListFromAlbum(album).size(), 2u) << "the missing chart's track is left out";

    // With no charts the share would be 0 / 0, so the expected price is the plain minimum.
    const Models::Album empty = MakeAlbum({{"mapCount", 0}});
    EXPECT_EQ(ReziAlbumHelper::GetReadyPrice(empty), 100);
    EXPECT_EQ(ReziAlbumHelper::GetDiscountPercentageString(empty), 0);
}

// The list follows mapPk1, mapPk2 and mapPk3 and is not sorted: charts 23, 21 and 24 belong to
// tracks 13, 11 and 14.
TEST_F(AlbumRules, TheTracksFollowThePlayOrderOfTheCharts) {
    const Models::Album album = MakeAlbum(Charts({23, 21, 24}));
    std::vector<int64_t> ids;
    for (const Models::Track& track : ReziAlbumHelper::GetTrackListFromAlbum(album)) ids.push_back(track.TrackID);
    EXPECT_EQ(ids, (std::vector<int64_t>{13, 11, 14}));
}

// One tick outside each bound is closed while the bound itself is open, so turning either
// comparison into a strict one fails here.
TEST_F(AlbumRules, ATemporaryAlbumIsOpenFromItsStartToItsEndBothIncluded) {
    const Models::Album temporary =
        MakeAlbum({{"isTemporary", true}, {"startDate", "2025-03-01T00:00:00Z"}, {"endDate", "2025-03-31T00:00:00Z"}});
    const engine::DateTime start(2025, 3, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime end(2025, 3, 31, 0, 0, 0, engine::DateTimeKind::Utc);
    const std::pair<engine::DateTime, bool> times[] = {
        {start.AddTicks(-1), false}, {start, true}, {end, true}, {end.AddTicks(1), false}};
    for (const auto& [now, open] : times) {
        SCOPED_TRACE(now.ToString("o"));
        // The helper takes no time argument and goes by the clock, so the clock is moved for each
        // case.
        engine::Clock::SetFixed(now);
        EXPECT_EQ(ReziAlbumHelper::IsAlbumOpenByDate(temporary), open);
    }
    // The clock still stands in March 2025, years before this window, so true can only come from
    // ignoring the dates.
    const Models::Album permanent = MakeAlbum({{"startDate", "2030-01-01T00:00:00Z"}, {"endDate", "2030-01-02T00:00:00Z"}});
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumOpenByDate(permanent)) << "an album that is not temporary ignores its dates";
}

// Two gates must open: a UserAlbum record, and for types 5 and 6 a running membership as well. The
// steps open one gate at a time.
TEST_F(AlbumRules, PlayableOnlyUnlockedAndWithTheBenefitOfItsMembership) {
    const Models::Album normal = MakeAlbum({{"pk", 1}, {"type", 0}});
    const Models::Album basic = MakeAlbum({{"pk", 2}, {"type", 5}});
    const Models::Album vovire = MakeAlbum({{"pk", 3}, {"type", 6}});
    EXPECT_FALSE(ReziAlbumHelper::IsCanPlay(normal)) << "no record of the album yet";
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumUnlocked(normal));

    // All three are unlocked together, so what still holds back the last two is the membership
    // alone.
    Unlock({{{"AlbumPk", 1}}, {{"AlbumPk", 2}}, {{"AlbumPk", 3}}});
    EXPECT_TRUE(ReziAlbumHelper::IsCanPlay(normal));
    EXPECT_FALSE(ReziAlbumHelper::IsCanPlay(basic));
    EXPECT_FALSE(ReziAlbumHelper::IsCanPlay(vovire));

    // The record runs until one hour after the fixed time, so it is active now. Its type 0 opens
    // album type 5 but not type 6.
    const engine::DateTime expire = AlbumHelperNow.AddSeconds(3600);
    user->UserMembershipRecords = AlbumHelperList(std::vector<Models::UserMembershipRecord>{AlbumHelperBuild<Models::UserMembershipRecord>(
        nodes::UserMembership({{"membershipType", 0}, {"startDate", "2025-01-01T00:00:00Z"}, {"expireDate", expire.ToString("o")}}))});
    EXPECT_TRUE(ReziAlbumHelper::IsCanPlay(basic));
    EXPECT_FALSE(ReziAlbumHelper::IsCanPlay(vovire)) << "the basic membership does not open a vovire album";
}

// Progress 2 of mapCount 2 is a clear, while progress 1 is not enough for the second album. The
// all-lamp state comes from lamp2Status and does not need a clear, as that second album shows.
TEST_F(AlbumRules, ClearsLampsCategoriesAndExtraModes) {
    const Models::Album first = MakeAlbum({{"pk", 1}, {"mapCount", 2}});
    const Models::Album second = MakeAlbum({{"pk", 2}, {"state", 0}});
    const Models::Album third = MakeAlbum({{"pk", 3}});
    user->Albums = AlbumHelperList(std::vector<Models::Album>{first, second, third});
    Unlock({{{"AlbumPk", 1}, {"progress", 2}, {"lamp2Status", true}},
            {{"AlbumPk", 2}, {"progress", 1}, {"lamp2Status", true}},
            {{"AlbumPk", 3}, {"progress", 1}}});
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumClear(first));
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumClear(second));
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumAllLampClear(second));
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumAllLampClear(third));
    EXPECT_EQ(ReziAlbumHelper::GetAllLampClearAlbumCount(), 2) << "unreleased albums count too";

    using Models::AlbumCategoryType;
    using Models::AlbumType;
    // Types 5 and 6 share one category, and a number outside the listed types, such as 99, falls
    // back to NORMAL.
    const std::pair<int, AlbumCategoryType> categories[] = {
        {0, AlbumCategoryType::NORMAL},   {1, AlbumCategoryType::CHALLENGE},     {2, AlbumCategoryType::EVENT},
        {3, AlbumCategoryType::COLLABORATION}, {4, AlbumCategoryType::SPECIAL}, {5, AlbumCategoryType::MEMBERSHIP},
        {6, AlbumCategoryType::MEMBERSHIP}, {99, AlbumCategoryType::NORMAL}};
    for (const auto& [type, category] : categories)
        EXPECT_EQ(ReziAlbumHelper::GetAlbumCategoryTypeFromAlbumType(static_cast<AlbumType>(type)), category) << type;

    EXPECT_TRUE(ReziAlbumHelper::IsExtra(10));
    EXPECT_TRUE(ReziAlbumHelper::IsExtra(20));
    EXPECT_FALSE(ReziAlbumHelper::IsExtra(9));
    EXPECT_FALSE(ReziAlbumHelper::IsExtra(21));
    EXPECT_FALSE(ReziAlbumHelper::IsAquaLevelDetailOpen());
}

// In most rows {0} is the name of what is needed and {1} is 1 when it is met, 0 when not. In
// all_clear_count they are the count reached and the count needed.
TEST_F(AlbumRules, OpenConditionTextsNameWhatIsNeededAndWhetherItIsMet) {
    Texts("rezi_album.open.condition.owned_pack,{0}:{1}\n"
          "rezi_album.open.condition.clear_album,{0}:{1}\n"
          "rezi_album.open.condition.owned_album,{0}:{1}\n"
          "rezi_album.open.condition.all_clear_count,{0}/{1}\n"
          "rezi_album.open.condition.aqua_level_thumb,{0}:{1}\n"
          "rezi_album.open.condition.basic_membership,member {0}\n"
          "aqualevel.thumb.image.3,Aqua 3\n"
          "rezi_album.title.album.first,First\n"
          "rezi_album.title.album.second,Second\n");
    // A title is found under rezi_album.title. followed by the album key, so album.second reads
    // Second.
    user->Albums = AlbumHelperList(std::vector<Models::Album>{MakeAlbum({{"pk", 1}, {"mapCount", 2}}),
                                                              MakeAlbum({{"pk", 2}, {"albumKey", "album.second"}})});
    // Album 1 is cleared with 2 of 2 and album 2 has no record, so the texts below show both
    // answers.
    Unlock({{{"AlbumPk", 1}, {"progress", 2}}});
    Own({2});
    auto profile = std::make_shared<Models::UserProfile>(tests::ParsedJson(nodes::UserProfile({{"thumbAquaLevel", 3}})));
    user->SetProfile(profile);
    CaptureErrors();

    const auto text = [](const Json& fields) {
        return ReziAlbumHelper::GetAlbumOpenConditionString(AlbumHelperBuild<Models::AlbumOpenCondition>(nodes::AlbumCondition(fields)));
    };
    // The condition value is an item and not a pack: 102 is the item of pack 2, whose title is
    // shown.
    EXPECT_EQ(text({{"conditionKey", "owned_pack"}, {"conditionValue", 102}}), "Pack 2:1");
    EXPECT_EQ(text({{"conditionKey", "owned_pack"}, {"conditionValue", 103}}), "Pack 3:0");
    EXPECT_EQ(text({{"conditionKey", "clear_album"}, {"conditionValue", 1}}), "First:1");
    EXPECT_EQ(text({{"conditionKey", "clear_album"}, {"conditionValue", 2}}), "Second:0");
    // The value 1 is not used as the album here; if it were, the text would be First:1.
    EXPECT_EQ(text({{"AlbumPk", 2}, {"conditionKey", "owned_album"}, {"conditionValue", 1}}), "Second:0")
        << "the condition's own album";
    EXPECT_EQ(text({{"conditionKey", "all_clear_count"}, {"conditionValue", 5}}), "0/5");
    EXPECT_EQ(text({{"conditionKey", "aqua_level_thumb"}, {"conditionValue", 3}}), "Aqua 3:1");
    EXPECT_EQ(text({{"conditionKey", "basic_membership"}}), "member 0");
    EXPECT_EQ(text({{"conditionKey", "unknown"}}), "");
    EXPECT_TRUE(errors.empty());

    // A missing record leaves the name empty but still yields a text, and each of the two lookups
    // logs one error.
    EXPECT_EQ(text({{"conditionKey", "clear_album"}, {"conditionValue", 77}}), ":0") << "a missing album is not met";
    EXPECT_EQ(text({{"conditionKey", "owned_pack"}, {"conditionValue", 999}}), ":0") << "a missing item is not met";
    EXPECT_EQ(errors.size(), 2u);

    // Album 1's condition sits between the two of album 2, so the result must be filtered and keep
    // the stored order.
    user->AlbumOpenConditions = AlbumHelperList(std::vector<Models::AlbumOpenCondition>{
        AlbumHelperBuild<Models::AlbumOpenCondition>(nodes::AlbumCondition({{"pk", 1}, {"AlbumPk", 2}})),
        AlbumHelperBuild<Models::AlbumOpenCondition>(nodes::AlbumCondition({{"pk", 2}, {"AlbumPk", 1}})),
        AlbumHelperBuild<Models::AlbumOpenCondition>(nodes::AlbumCondition({{"pk", 3}, {"AlbumPk", 2}}))});
    const auto conditions = ReziAlbumHelper::GetAlbumOpenCondiotnList(MakeAlbum({{"pk", 2}}));
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].ID, 1);
    EXPECT_EQ(conditions[1].ID, 3);
}

// The second value stays 0 unless given; among the cases below dot_damage is the one that sets it.
Models::AlbumPlayConstraint AlbumHelperConstraint(const char* key, int a, int b = 0) {
    return AlbumHelperBuild<Models::AlbumPlayConstraint>(
        nodes::AlbumPlayConstraint({{"conditionKey", key}, {"conditionValue1", a}, {"conditionValue2", b}}));
}

// Text and value are formatted differently from the same numbers. 983000 / 10000 reads 98.30 in
// the text but 98 as the value, and 985000 also gives 98, so a half is not rounded up. 7500 / 1000
// gives 7.5 in both. For dot_damage, 1500 becomes 1 whole second and the value is the second
// number, 30.
TEST_F(AlbumRules, ConstraintKeysTextsAndValues) {
    Texts("rezi_album.play.constraint.description.rate_over,rate {0}\n"
          "rezi_album.play.constraint.description.speed_fixed,speed {0}\n"
          "rezi_album.play.constraint.description.dot_damage,every {0}s {1}\n"
          "rezi_album.play.constraint.description.miss_count,misses {0}\n"
          "rezi_album.play.constraint.description.unrecovery,no recovery\n");
    struct Case {
        Models::AlbumPlayConstraint constraint;
        Models::AlbumPlayConstraintType type;
        const char* description;
        const char* value;
    };
    using T = Models::AlbumPlayConstraintType;
    // The last two kinds have no row in Texts, so None and the key are expected. Adding their rows
    // would change these expectations.
    const Case cases[] = {
        {AlbumHelperConstraint("miss_count", 15), T::MISS_COUNT, "misses 15", "15"},
        {AlbumHelperConstraint("rate_over", 983000), T::RATE_OVER, "rate 98.30", "98"},
        {AlbumHelperConstraint("rate_over", 985000), T::RATE_OVER, "rate 98.50", "98"},
        {AlbumHelperConstraint("speed_fixed", 7500), T::SPEED_FIXED, "speed 7.5", "7.5"},
        {AlbumHelperConstraint("dot_damage", 1500, 30), T::DOT_DAMAGE, "every 1s 30", "30"},
        {AlbumHelperConstraint("unrecovery", 4), T::UNRECOVERY, "no recovery", ""},
        {AlbumHelperConstraint("sight_disruption", 0), T::SIGHT_DISRUPTION, "None rezi_album.play.constraint.description.sight_disruption", ""},
        {AlbumHelperConstraint("recovery_advantage", 20), T::RECOVERY_ADVANTAGE, "None rezi_album.play.constraint.description.recovery_advantage", "20"},
    };
    // Set before the loop so that the empty check after it also covers the two missing texts,
    // which must not be logged as errors.
    CaptureErrors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constraint.ConditionKey);
        EXPECT_EQ(ReziAlbumHelper::GetAlbumPlayConstraintTypeToKey(c.constraint.ConditionKey), c.type);
        EXPECT_EQ(ReziAlbumHelper::GetAlbumPlayConstraintDescriptionString(c.constraint), c.description);
        EXPECT_EQ(c.constraint.Description(), c.description);
        EXPECT_EQ(ReziAlbumHelper::GetPlayConstraintValueString(c.constraint), c.value);
    }
    EXPECT_TRUE(errors.empty());

    // An unknown key still gets a real type, MISS_PENALTY, so the type alone cannot reveal it; the
    // logged error and the empty texts do.
    const Models::AlbumPlayConstraint unknown = AlbumHelperConstraint("double_notes", 5);
    EXPECT_EQ(ReziAlbumHelper::GetAlbumPlayConstraintTypeToKey(unknown.ConditionKey), T::MISS_PENALTY);
    // Stops the test when nothing was logged, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("double_notes"), std::string::npos);
    EXPECT_EQ(ReziAlbumHelper::GetAlbumPlayConstraintDescriptionString(unknown), "");
    EXPECT_EQ(ReziAlbumHelper::GetPlayConstraintValueString(unknown), "");
    EXPECT_EQ(ReziAlbumHelper::GetObstructionOfVissionStickerKey(3), "obstruction_of_vission_0");
}

// Album 2's 9000 comes first to catch a search that ignores the album, and miss_count to catch one
// that ignores the kind. Of album 1's two speeds the earlier one, 7500, wins over 6000.
TEST_F(AlbumRules, TheFixedSpeedIsTheFirstSpeedConstraintOfTheAlbum) {
    const auto constraint = [](int album, const char* key, int a) {
        return AlbumHelperBuild<Models::AlbumPlayConstraint>(
            nodes::AlbumPlayConstraint({{"AlbumPk", album}, {"conditionKey", key}, {"conditionValue1", a}}));
    };
    user->AlbumPlayConstraints = AlbumHelperList(std::vector<Models::AlbumPlayConstraint>{
        constraint(2, "speed_fixed", 9000), constraint(1, "miss_count", 5), constraint(1, "speed_fixed", 7500), constraint(1, "speed_fixed", 6000)});
    const Models::Album album = MakeAlbum({{"pk", 1}});
    EXPECT_EQ(ReziAlbumHelper::GetAlbumPlayConstraintList(album).size(), 3u);
    EXPECT_TRUE(ReziAlbumHelper::IsAlbumNoteSpeedFixedPlayConstraint(album));
    EXPECT_EQ(ReziAlbumHelper::GetAlbumNoteSpeedFixedValue(album), 7500);
    // No constraint names album 3, and the value is then 0.
    const Models::Album other = MakeAlbum({{"pk", 3}});
    EXPECT_FALSE(ReziAlbumHelper::IsAlbumNoteSpeedFixedPlayConstraint(other));
    EXPECT_EQ(ReziAlbumHelper::GetAlbumNoteSpeedFixedValue(other), 0);
}

}  // namespace
}  // namespace Tonvale
