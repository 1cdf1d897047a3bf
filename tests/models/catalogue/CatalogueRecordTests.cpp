/*
 * Tests the catalogue records and the queries that combine them. The node helpers build complete
 * track, chart and pack JSON; tests overwrite or erase keys, build the record and compare. Checks
 * of unlocks go through the signed-in user, so SignIn and the user's lists must come first: a
 * holding points to an item by pk, and the item's key names the pack, track or chart. The fixture
 * near the end sets up such a user for track lists, lock types and course tracks.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/RecordFixtures.h"
#include "models/account/RecordQueries.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/LocalizationEntry.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/MusicListCategories.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/TrackList.h"
#include "models/catalogue/TrackMaxLevel.h"
#include "models/catalogue/UnlockedChart.h"
#include "models/course/DarkMoon.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/notices/NewPackReleaseNotice.h"
#include "models/play/CourseTrack.h"
#include "models/play/IngameActionByPlayType.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;

// The tag keys in the order the tags must appear in Track::Column. The list also drives the check
// that each of them is required.
const char* const columnKeys[] = {"new",    "hot",    "beginners", "aggressive", "energetic", "acoustic", "pop",
                                  "majestic", "dreamy", "comics",   "bms",        "classics",  "original", "collaboration"};

// packPk is a Json value so that a test can pass null. The column keys are filled with 0, so a
// track has no tag until a test sets one.
Json TrackNode(int64_t pk, Json packPk = 1) {
    Json node = {{"pk", pk},
                 {"title", "Song"},
                 {"Artist", {{"pk", 3}, {"name", "Band"}}},
                 {"trackItemKey", "track." + std::to_string(pk)},
                 {"PackPk", std::move(packPk)},
                 {"state", 1},
                 {"stageNum", 2},
                 {"coverFileName", "c.png"},
                 {"thumbnailFileName", "t.png"},
                 {"audioFileName", "a.ogg"},
                 {"audioPreviewFileName", "p.ogg"},
                 {"midiFileName", "m.mid"}};
    for (const char* key : columnKeys) node[key] = 0;
    return node;
}

// The difficulty is 10 + mode, so mode 2 gives 12 and a chart can be told by its difficulty. The
// changes are applied last and overwrite whole top-level keys; a null among them is stored as null
// and does not remove the key.
Json MapNode(int64_t pk, int64_t trackPk, int32_t mode, Json changes = Json::object()) {
    Json node = {{"pk", pk}, {"TrackPk", trackPk}, {"mapFileName", "m.bytes"}, {"mode", mode}, {"difficulty", 10 + mode},
                 {"isSpeedChange", false}, {"state", 1}};
    node.update(changes);
    return node;
}

// Label colour, atlas position and category are left out, so a plain node shows the defaults of
// those fields.
Json PackNode(int64_t pk, Json changes = Json::object()) {
    Json node = {{"pk", pk}, {"title", "Pack"}, {"packItemKey", "pack." + std::to_string(pk)}, {"state", 1}, {"order", 4},
                 {"packCategory", "original"}, {"releaseDate", "2024-01-01T00:00:00Z"}};
    node.update(changes);
    return node;
}

TEST(Track, ColumnTagsInTagOrderForValuesOfExactlyOne) {
    Json node = TrackNode(5);
    // The tags are set out of order, and Column must still come back as new, bms, original, which
    // is neither the order of setting nor the alphabet. The value 2 for hot does not make a tag.
    node["original"] = 1;
    node["new"] = 1;
    node["hot"] = 2;
    node["bms"] = true;  // reads as 1
    const Track track = Build<Track>(node);
    EXPECT_EQ(track.Column, (std::vector<std::string>{"new", "bms", "original"}));
    EXPECT_TRUE(track.HasColumn("original"));
    EXPECT_FALSE(track.HasColumn("hot"));
    EXPECT_EQ(track.Artist.ArtistID(), 3);
    EXPECT_EQ(track.Artist.Name, "Band");
    EXPECT_EQ(track.TrackItemKey, "track.5");
    EXPECT_EQ(track.PackID, 1);
    EXPECT_EQ(track.StageNum, 2);
    // An absent duration gives an empty text and 0 seconds instead of an error.
    EXPECT_EQ(track.Duration, "");
    EXPECT_EQ(track.DurationSeconds, 0);
    EXPECT_EQ(track.MidiFileName, "m.mid");
    EXPECT_TRUE(track.IsRelease());

    for (const char* key : columnKeys) {
        SCOPED_TRACE(key);
        Json without = TrackNode(5);
        without.erase(key);
        EXPECT_THROW(Build<Track>(without), RecordReadError);
    }
}

TEST(Track, PackReferenceArtistAndState) {
    // A null pack reads as 0, but the key itself must be there.
    EXPECT_EQ(Build<Track>(TrackNode(5, nullptr)).PackID, 0);
    Json noPack = TrackNode(5);
    noPack.erase("PackPk");
    EXPECT_THROW(Build<Track>(noPack), RecordReadError);
    Json noArtist = TrackNode(5);
    noArtist.erase("Artist");
    EXPECT_THROW(Build<Track>(noArtist), RecordReadError);
    Json noItemKey = TrackNode(5);
    // Unlike the pack and the artist, the item key may be absent and then reads as an empty text.
    noItemKey.erase("trackItemKey");
    noItemKey["duration"] = "2:31";
    const Track loose = Build<Track>(noItemKey);
    EXPECT_EQ(loose.TrackItemKey, "");
    EXPECT_EQ(loose.Duration, "2:31");

    // The state keeps its low 8 bits.
    const std::pair<int32_t, bool> states[] = {{0, false}, {1, true}, {2, true}, {4, false}, {257, true}, {256, false}};
    // 257 is 256 + 1, so its low byte is 1 and the track counts as released; 256 leaves 0 and does
    // not.
    for (const auto& [state, released] : states) {
        SCOPED_TRACE(state);
        Json node = TrackNode(5);
        node["state"] = state;
        EXPECT_EQ(Build<Track>(node).IsRelease(), released);
    }
    const Track empty;
    EXPECT_TRUE(empty.Column.empty());
    EXPECT_EQ(empty.TrackID, 0);
}

TEST(Map, ItemKeyFromTheIdAndOptionalKeys) {
    Json node = MapNode(1234, 5, 2);
    // Without a state the chart is unreleased, and without an item key it gets "map." followed by
    // its pk. A null item key counts as absent, while a given one wins.
    node.erase("state");
    const Map map = Build<Map>(node);
    EXPECT_EQ(map.MapItemKey(), "map.1234");
    EXPECT_EQ(map.State(), Map::StateType::UNRELEASED);
    EXPECT_FALSE(map.IsDarkMoonChart());
    EXPECT_EQ(map.TrackID(), 5);
    EXPECT_EQ(map.Mode(), 2);
    EXPECT_EQ(map.Difficulty(), 12);
    EXPECT_EQ(map.MapFileName(), "m.bytes");
    EXPECT_EQ(Build<Map>(MapNode(1234, 5, 2, {{"mapItemKey", nullptr}})).MapItemKey(), "map.1234");
    EXPECT_EQ(Build<Map>(MapNode(1234, 5, 2, {{"mapItemKey", "map.special"}})).MapItemKey(), "map.special");
    // 300 does not fit in 8 bits and fails the read, where a track's state would be cut to its low
    // byte instead.
    EXPECT_THROW(Build<Map>(MapNode(1, 5, 300)), RecordReadError);  // an 8-bit mode
    EXPECT_THROW(Build<Map>(MapNode(1, 5, 2, {{"TrackPk", nullptr}})), RecordReadError);
}

TEST(Map, ReleasedByStateOrForDarkMoonChartsByUnlockOrSpecialStage) {
    const auto user = Testing::SignIn();
    // The user holds item 1, whose key is map.10, so chart 10 is unlocked and chart 11 is not.
    user->Items = Testing::CollectionOf<Item>({Build<Item>(Testing::ItemNode(1, "map.10"))});
    user->UserItems = Testing::CollectionOf<UserItem>({Build<UserItem>(Testing::HoldingNode(5, 1))});
    user->Maps = Testing::CollectionOf<Map>({Build<Map>(MapNode(10, 5, 1)), Build<Map>(MapNode(11, 5, 2))});
    struct Case {
        const char* name;
        int64_t mapID;
        int32_t state;
        bool darkMoon;
        bool released;
    };
    // An ordinary chart goes by its state: 1 and 2 are released, 0 and 4 are not. A dark moon
    // chart needs the unlock as well, and holding it does not help when its state is 0 or 4.
    const Case cases[] = {
        {"ordinary released", 11, 1, false, true},     {"ordinary extra buy", 11, 2, false, true},
        {"ordinary unreleased", 11, 0, false, false},  {"ordinary deleted", 11, 4, false, false},
        {"dark moon, not unlocked", 11, 1, true, false}, {"dark moon, unlocked", 10, 1, true, true},
        {"dark moon, unlocked but deleted", 10, 4, true, false}, {"dark moon, unlocked but unreleased", 10, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Build<Map>(MapNode(c.mapID, 5, 1, {{"state", c.state}, {"isDarkmoonChart", c.darkMoon}})).IsRelease(), c.released);
    }
    // Chart 11 becomes the special stage and is released without being held. This must come after
    // the loop, whose row for the dark moon chart 11 would otherwise turn out released.
    user->DarkMoonThumb = std::make_shared<DarkMoon>(tests::ParsedJson(tests::nodes::DarkMoon({{"specialMapPk", 11}})), true);
    EXPECT_TRUE(Build<Map>(MapNode(11, 5, 1, {{"isDarkmoonChart", true}})).IsRelease());
}

TEST(Pack, DefaultsTitleAndReleasedStates) {
    // An empty, null or absent label colour falls back to white.
    const Pack pack = Build<Pack>(PackNode(3, {{"packLabelColor", ""}}));
    EXPECT_EQ(pack.PackLabelColor, "#FFFFFF");
    EXPECT_EQ(pack.IconAtlasPositionID, 1);
    // This value comes from the category key, absent here; the packCategory text goes to
    // PackFilterCategory.
    EXPECT_EQ(pack.PackCategory, PackCategory::NORMAL);
    EXPECT_EQ(pack.PackItemKey, "pack.3");
    EXPECT_EQ(pack.Title(), "Pack");
    EXPECT_EQ(pack.PackFilterCategory, "original");
    EXPECT_EQ(pack.Order, 4);
    EXPECT_EQ(pack.ReleaseDate, engine::DateTime(2024, 1, 1, engine::DateTimeKind::Utc));
    EXPECT_EQ(Build<Pack>(PackNode(3, {{"packLabelColor", nullptr}})).PackLabelColor, "#FFFFFF");
    Json noColour = PackNode(3);
    noColour.erase("packItemKey");
    const Pack plain = Build<Pack>(noColour);
    EXPECT_EQ(plain.PackLabelColor, "#FFFFFF");
    // A missing item key leaves the optional empty, so it can be told from an empty text.
    EXPECT_FALSE(plain.PackItemKey.has_value());
    const Pack styled = Build<Pack>(PackNode(3, {{"packLabelColor", "#123456"}, {"iconAtlasPositionID", 4}}));
    EXPECT_EQ(styled.PackLabelColor, "#123456");
    EXPECT_EQ(styled.IconAtlasPositionID, 4);

    // Category 4 replaces the sent title with a localised one. The expected text is looked up by
    // the same key, so the check does not depend on which texts are loaded.
    const Pack membership = Build<Pack>(PackNode(3, {{"category", 4}, {"title", "whatever"}}));
    EXPECT_EQ(membership.Title(), RecordQueries::Localized("word.membershippack"));

    // Unlike a track, a pack with state 2 is not released.
    const std::pair<int32_t, bool> states[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    for (const auto& [state, released] : states) {
        SCOPED_TRACE(state);
        EXPECT_EQ(Build<Pack>(PackNode(3, {{"state", state}})).IsReleased(), released);
    }
    EXPECT_THROW(Build<Pack>(PackNode(3, {{"releaseDate", nullptr}})), RecordReadError);
}

// The same records as a reply carries them: a list of packs and a reward line with its own category.
TEST(Pack, ReadFromAReplyList) {
    const auto json = Json::parse(R"({"packs": [{"pk": 3, "title": "a", "packItemKey": "pack.a", "state": 1,
        "packLabelColor": "", "order": 1, "packCategory": "", "releaseDate": "2024-01-01T00:00:00Z"}],
        "line": {"key": "energy.green", "value": 20, "showMethod": 5}})");
    // The parsed document is a temporary that ends with this statement, while the packs are used
    // after it, so they must hold their own data.
    const auto packs = tests::ParsedJson(json).Reader().Records<Pack>("packs");
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].PackLabelColor, "#FFFFFF");
    EXPECT_EQ(packs[0].State, Pack::StateType::RELEASED);
    const RewardItem line = tests::ParsedJson(json).Reader().Record<RewardItem>("line");
    EXPECT_EQ(line.Category, RewardCategory::PACK);
}

TEST(CatalogueRecords, SmallRecordsReadTheirKeys) {
    const TrackMaxLevel levels = Build<TrackMaxLevel>(R"({"thumb": 15, "multi": 16})");
    EXPECT_EQ(levels.ThumbMaxLevel(), 15);
    EXPECT_EQ(levels.MultiFingerMaxLevel(), 16);
    // Both levels are required; one alone fails the read.
    EXPECT_THROW(Build<TrackMaxLevel>(R"({"thumb": 15})"), RecordReadError);

    const UnlockedChart chart = Build<UnlockedChart>(R"({"TrackPk": 8, "mode": 5})");
    EXPECT_EQ(chart.TrackID(), 8);
    EXPECT_EQ(chart.Mode(), 5);

    const NewPackReleaseNotice notice = Build<NewPackReleaseNotice>(R"({"packID": 3, "startDate": 1700000000, "endDate": 1800000000})");
    EXPECT_EQ(notice.PackID, 3);
    EXPECT_EQ(notice.StartDate, 1700000000);
    EXPECT_EQ(notice.EndDate, 1800000000);

    const LocalizationEntry entry = Build<LocalizationEntry>(R"({"pk": 1, "version": 3, "fileName": "en.csv", "localizationEntryType": 1})");
    EXPECT_EQ(entry.ID, 1);
    EXPECT_EQ(entry.Version, 3);
    EXPECT_EQ(entry.FileName, "en.csv");
    EXPECT_EQ(entry.LocalizationEntryType, LocalizationEntryType::REMOVE);

    // The text stops before its closing brace; each use appends the rest, with or without targets.
    const char* action = R"({"pk": 2, "MapPk": 9, "state": 1, "ingameActionKey": "rain", "playType": 3, "isTargetExist": true)";
    // A numeric string counts as an id, so 4 and "5" give 4 and 5. An absent, null or non-array
    // list gives no ids, but a string that is not a number fails the read.
    const auto withTargets = Build<IngameActionByPlayType>(std::string(action) + R"(, "targetPks": [4, "5"]})");
    EXPECT_EQ(withTargets.IngameActionID, 2);
    EXPECT_EQ(withTargets.MapID, 9);
    EXPECT_EQ(withTargets.State, IngameActionDecorationState::RELEASED);
    EXPECT_EQ(withTargets.IngameActionKey, "rain");
    EXPECT_EQ(withTargets.PlayType, static_cast<PlayType>(3));
    EXPECT_TRUE(withTargets.IsTargetExist);
    EXPECT_EQ(withTargets.TargetIDs, (std::vector<int64_t>{4, 5}));
    for (const char* targets : {"}", R"(, "targetPks": null})", R"(, "targetPks": {}})"}) {
        SCOPED_TRACE(targets);
        EXPECT_TRUE(Build<IngameActionByPlayType>(std::string(action) + targets).TargetIDs.empty());
    }
    EXPECT_THROW(Build<IngameActionByPlayType>(std::string(action) + R"(, "targetPks": ["x"]})"), RecordReadError);
}

TEST(MusicListCategories, EveryStepOfThePathsIsRequired) {
    const auto json = Json::parse(R"({"difficulties": {"values": {"thumb": [1, 2], "multi": [3]}},
        "recommends": {"values": ["new"]}, "styles": {"values": []}, "brands": {"values": ["b"]}})");
    const MusicListCategories categories = Build<MusicListCategories>(json);
    EXPECT_EQ(categories.Thumb(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(categories.Multi(), (std::vector<int64_t>{3}));
    EXPECT_EQ(categories.Recommends(), (std::vector<std::string>{"new"}));
    EXPECT_TRUE(categories.Styles().empty());
    EXPECT_EQ(categories.Brands(), (std::vector<std::string>{"b"}));

    // strip damages a copy of the valid JSON, and path is the step at which the read must stop.
    // Lambdas without captures convert to this plain function pointer.
    struct Case {
        void (*strip)(Json&);
        const char* path;
    };
    // The path names the first broken step and goes no deeper: with difficulties gone it is
    // "difficulties", not "difficulties.values.thumb". A null or a wrong type counts as broken
    // just like a missing key.
    const Case cases[] = {
        {[](Json& j) { j.erase("difficulties"); }, "difficulties"},
        {[](Json& j) { j["difficulties"].erase("values"); }, "difficulties.values"},
        {[](Json& j) { j["difficulties"]["values"].erase("multi"); }, "difficulties.values.multi"},
        {[](Json& j) { j["difficulties"]["values"]["thumb"] = 1; }, "difficulties.values.thumb"},
        {[](Json& j) { j["styles"] = nullptr; }, "styles"},
        {[](Json& j) { j["brands"].erase("values"); }, "brands.values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh copy for each case keeps one case's damage out of the next.
        Json broken = json;
        c.strip(broken);
        try {
            (void)Build<MusicListCategories>(broken);
            // Reached when nothing was thrown; without it, a read that wrongly succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "must fail";
        } catch (const RecordReadError& error) {
            EXPECT_EQ(error.Path(), c.path);
        }
    }
}

// A signed-in user with a small catalogue. It is rebuilt before each test, so a test may replace
// the lists without affecting the others.
class UserCatalogue : public ::testing::Test {
protected:
    // Track 5 in pack 1 with charts in modes 0 and 2; the pack, the track and the first chart are unlocked.
    void SetUp() override {
        user = Testing::SignIn();
        user->Packs = Testing::CollectionOf<Pack>({Build<Pack>(PackNode(1))});
        user->Tracks = Testing::CollectionOf<Track>({Build<Track>(TrackNode(5))});
        // Chart 60 belongs to track 6, which is not in Tracks; the course test uses it for a chart
        // whose track cannot be found.
        user->Maps = Testing::CollectionOf<Map>({Build<Map>(MapNode(50, 5, 0)), Build<Map>(MapNode(52, 5, 2)), Build<Map>(MapNode(60, 6, 1))});
        // Chart 52 has a hidden item and no holding, yet the track list test expects it to be
        // unlocked.
        Json hidden = Testing::ItemNode(4, "map.52");
        hidden["isHidden"] = true;
        user->Items = Testing::CollectionOf<Item>({Build<Item>(Testing::ItemNode(1, "pack.1")), Build<Item>(Testing::ItemNode(2, "track.5")),
                                                   Build<Item>(Testing::ItemNode(3, "map.50")), Build<Item>(hidden)});
        // Holdings 11, 12 and 13 point to items 1, 2 and 3, which are the pack, the track and
        // chart 50.
        user->UserItems = Testing::CollectionOf<UserItem>(
            {Build<UserItem>(Testing::HoldingNode(11, 1)), Build<UserItem>(Testing::HoldingNode(12, 2)), Build<UserItem>(Testing::HoldingNode(13, 3))});
        user->BestMapRecords = Testing::CollectionOf<ChallengeRecord>(
            {Build<ChallengeRecord>(tests::nodes::ChallengeRecord({{"pk", 7}, {"TrackPk", 5}, {"MapPk", 52}, {"mode", 2}, {"rate", 990000}}))});
    }

    std::shared_ptr<User> user;
};

TEST_F(UserCatalogue, TrackListHoldsEightModesAndOneEntryPerChart) {
    const TrackList list(user->Tracks->front());
    EXPECT_TRUE(list.TrackUnLocked);
    // Difficulties and IsReleased have a slot per mode, with -1 and false where there is no chart:
    // 10 at mode 0 and 12 at mode 2. IsMapUnlocked and the record lists have one entry per chart,
    // so index 1 there is the chart of mode 2, not mode 1.
    EXPECT_EQ(list.Difficulties, (std::vector<int32_t>{10, -1, 12, -1, -1, -1, -1, -1}));
    EXPECT_EQ(list.IsReleased, (std::vector<bool>{true, false, true, false, false, false, false, false}));
    EXPECT_EQ(list.IsMapUnlocked, (std::vector<bool>{true, true}));
    ASSERT_EQ(list.Records.size(), 2u);
    EXPECT_EQ(list.Records[0].ID, 0);  // an empty record where the user has none
    EXPECT_EQ(list.Records[1].Rate, 990000);
    ASSERT_EQ(list.LunaticRecords.size(), 2u);
    EXPECT_EQ(list.LunaticRecords[1].ID, 0);
    EXPECT_EQ(list.Track().TrackID, 5);
}

TEST_F(UserCatalogue, TrackListFollowsTheUnlocks) {
    // The track's holding is gone and just the pack is still held.
    user->UserItems = Testing::CollectionOf<UserItem>({Build<UserItem>(Testing::HoldingNode(11, 1))});
    TrackList list(user->Tracks->front());
    EXPECT_FALSE(list.TrackUnLocked);
    EXPECT_EQ(list.IsMapUnlocked, (std::vector<bool>{false, false}));  // the track is locked
    // With permission 1 the track and both charts count as unlocked without holdings. Refresh
    // works out the flags of the existing list again.
    user->Permission = 1;
    list.Refresh();
    EXPECT_TRUE(list.TrackUnLocked);
    EXPECT_EQ(list.IsMapUnlocked, (std::vector<bool>{true, true}));
}

TEST_F(UserCatalogue, MapLockTypesAboveTheFourthModeNameTheirChart) {
    // The charts are given out of mode order, and the queries below ask by mode, not by position.
    user->Maps = Testing::CollectionOf<Map>({Build<Map>(MapNode(55, 5, 5)), Build<Map>(MapNode(56, 5, 6)), Build<Map>(MapNode(57, 5, 7)),
                                             Build<Map>(MapNode(53, 5, 3))});
    const TrackList list(user->Tracks->front());
    EXPECT_EQ(RecordQueries::GetMapLockType(list, 3), 0);
    EXPECT_EQ(RecordQueries::GetMapLockType(list, 5), 2);
    EXPECT_EQ(RecordQueries::GetMapLockType(list, 6), 1);
    EXPECT_EQ(RecordQueries::GetMapLockType(list, 7), 3);
    // The list itself is unchanged, so the new answer comes from the user's present holdings.
    user->UserItems = nullptr;
    EXPECT_EQ(RecordQueries::GetMapLockType(list, 3), 6);  // the pack is locked first
    // The multi-finger modes are not a plain range: 6 is outside them although 5 and 7 are inside.
    for (const int32_t mode : {0, 1, 2, 6}) EXPECT_FALSE(TrackList::IsMultifingerMode(mode));
    for (const int32_t mode : {3, 4, 5, 7}) EXPECT_TRUE(TrackList::IsMultifingerMode(mode));
}

TEST_F(UserCatalogue, CourseTrackFromTheChartAndItsTrack) {
    // From the chart pk alone the constructor finds the chart, then its track, then the pack: 52
    // leads to track 5 and pack 1. If the chart or its track is not found, it throws.
    const CourseTrack course(52);
    EXPECT_EQ(course.MapID, 52);
    EXPECT_EQ(course.TrackID, 5);
    EXPECT_EQ(course.Mode, 2);
    EXPECT_EQ(course.PackID, 1);
    EXPECT_THROW(CourseTrack(99), RecordReadError);
    EXPECT_THROW(CourseTrack(60), RecordReadError);  // its track 6 is not in the catalogue
}

}  // namespace
}  // namespace Tonvale::Models
