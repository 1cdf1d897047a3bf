/*
 * Checks the request that fetches the initial information: what it sends, how it fills its lists
 * from a compressed reply, and what remains when the reply is malformed. The tests script a reply
 * on the fake server, run the request through the fixture's Fetch and look at the members it
 * filled. Those members are none until read, so none and empty mean different things throughout.
 * Reading has a fixed order, from the items through the optional keys to the metadata, and the
 * failure tests rely on it to tell how far a reply got. Keys that travel beside the data reach the
 * user by a separate step, InitDefaultResponse.
 */
#include "net/ApiGetInitialInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "models/account/UserProfile.h"
#include "models/catalogue/AdPlayRotationSong.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/SubscriptionRotateSong.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/UserSuperBonusTrack.h"
#include "models/characters/UserCharacterAwaken.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/gacha/Gacha.h"
#include "models/items/Sticker.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "platform/Base64.h"
#include "platform/Gzip.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::Api::ApiGetInitialInfo;

// Returned by value, so a test may erase or overwrite keys in its own copy without touching the
// next one.
nlohmann::json RequiredData() { return apitest::InitialInfoData(); }

// The second argument carries the keys that are meant for the signed-in user and not for the
// request's own members; most replies have none.
tests::ScriptedReply InitialInfoReply(const nlohmann::json& data, const nlohmann::json& keys = nlohmann::json::object()) {
    return apitest::CompressedReply(data, keys);
}

// Gives each level a count equal to its number, level1Count = 1 up to level12Count = 12, so all
// twelve keys are present and the caller varies just the finger and the player count.
nlohmann::json AquaLevels(int finger, int players) {
    nlohmann::json node = {{"finger", finger}, {"playUserCount", players}};
    for (int level = 1; level <= 12; ++level) node["level" + std::to_string(level) + "Count"] = level;
    return node;
}

// Fetch returns the finished request, so a test can inspect its members and its Response after the
// call. The overload for plain JSON is for replies that need no keys and no damage to the
// envelope.
class InitialInfo : public apitest::ApiTest {
protected:
    // Sends the request against `reply`; the request has been read when this returns.
    std::unique_ptr<ApiGetInitialInfo> Fetch(const tests::ScriptedReply& reply) {
        // The reply has to be in place before Run sends the request.
        server.On("GET", "/api/initialinfo", reply);
        auto request = std::make_unique<ApiGetInitialInfo>("tok");
        EXPECT_TRUE(Run(*request));  // a reply that does not read still ends the call
        return request;
    }
    std::unique_ptr<ApiGetInitialInfo> Fetch(const nlohmann::json& data) { return Fetch(InitialInfoReply(data)); }
};

TEST_F(InitialInfo, IsACompressedGetWithTheToken) {
    const auto request = Fetch(RequiredData());
    EXPECT_TRUE(request->UseGZip);
    const tests::RecordedRequest sent = server.LastRequest();
    EXPECT_EQ(sent.Method, "GET");
    EXPECT_EQ(sent.Path, "/api/initialinfo");
    EXPECT_EQ(sent.Header("Custom-UserToken"), "tok");
    EXPECT_EQ(sent.Header("Custom-Timeout"), "30");
    EXPECT_TRUE(request->Response->IsSucceed);
}

TEST_F(InitialInfo, WithoutOptionalKeysEveryListIsEmptyAndEveryValueItsDefault) {
    // This request is never sent. Its lists are none, which sets the starting point for the checks
    // on the empty lists below.
    ApiGetInitialInfo untouched("tok");
    EXPECT_FALSE(untouched.Items);  // none before a reply
    EXPECT_FALSE(untouched.Gachas);

    const auto request = Fetch(RequiredData());
    ASSERT_TRUE(request->Response->IsSucceed);
    const ApiGetInitialInfo& r = *request;
    // An empty array is an empty list, not none.
    for (const bool filled : {bool(r.Items), bool(r.UserItems), bool(r.MapRecords), bool(r.LunaticMapRecords), bool(r.Maps),
                              bool(r.Tracks), bool(r.Packs), bool(r.Products), bool(r.UserProducts), bool(r.UserPlaySkins),
                              bool(r.UserStickerInfo), bool(r.Achievements), bool(r.Missions), bool(r.LabProducts),
                              bool(r.UserLabProducts), bool(r.LabMissions), bool(r.UserLabMissions), bool(r.ZoveChapters),
                              bool(r.UserZoveChapters), bool(r.ZoveParts), bool(r.UserZoveParts), bool(r.ZoveStages),
                              bool(r.UserZoveStages), bool(r.PlayListFavorites)})
        EXPECT_TRUE(filled);
    ASSERT_TRUE(r.UserProfile);
    EXPECT_EQ(r.UserProfile->Nickname, "Lumi");
    // Not every absent key gives an empty object: these two stay none even after a successful
    // reply, so code that uses them has to test them first.
    EXPECT_FALSE(r.DarkAreaBestRecord);
    EXPECT_FALSE(r.UserGachaAccumulativeItems);
    ASSERT_TRUE(r.MetaData);
    EXPECT_EQ(r.MetaData->VeziraDovova->VeziraDovovaMaxCount, 30);

    // Tests the pointer before it looks inside, so a list that was never set fails the check and
    // does not crash it. The parameter is auto because the element types differ from list to list.
    const auto emptyList = [](const auto& list) { return list && list->empty(); };
    EXPECT_TRUE(emptyList(r.ConstellationCharacters));
    EXPECT_TRUE(emptyList(r.CharacterAwakens));
    EXPECT_TRUE(emptyList(r.CharacterConnections));
    EXPECT_TRUE(emptyList(r.CharacterStories));
    EXPECT_TRUE(emptyList(r.Skills));
    EXPECT_TRUE(emptyList(r.UserConstellationCharacters));
    EXPECT_TRUE(emptyList(r.UserCharacterAwakens));
    EXPECT_TRUE(emptyList(r.CharacterRewardSystems));
    EXPECT_TRUE(emptyList(r.CharacterLevelSystems));
    EXPECT_TRUE(emptyList(r.CharacterCostSystems));
    EXPECT_TRUE(emptyList(r.CharacterFavoriteSongs));
    EXPECT_TRUE(emptyList(r.EventBanners));
    EXPECT_TRUE(emptyList(r.TaskEvents));
    EXPECT_TRUE(emptyList(r.ItemObtainConditions));
    EXPECT_TRUE(emptyList(r.Gachas));
    EXPECT_TRUE(emptyList(r.GachaGradePercentages));
    EXPECT_TRUE(emptyList(r.Gachaitems));
    EXPECT_TRUE(emptyList(r.GachaBonusItems));
    EXPECT_TRUE(emptyList(r.GachaAccumulativeItems));
    EXPECT_TRUE(emptyList(r.GachaStepUps));
    EXPECT_TRUE(emptyList(r.UserGachas));
    EXPECT_TRUE(emptyList(r.BattlePasses));
    EXPECT_TRUE(emptyList(r.BattlePassRewardItems));
    EXPECT_TRUE(emptyList(r.UserBattlePassRewardItems));
    EXPECT_TRUE(emptyList(r.Stickers));
    EXPECT_TRUE(emptyList(r.Albums));
    EXPECT_TRUE(emptyList(r.UserAlbums));
    EXPECT_TRUE(emptyList(r.AlbumOpenCondition));
    EXPECT_TRUE(emptyList(r.AlbumPlayConstraint));
    EXPECT_TRUE(emptyList(r.AlbumLampCondition));
    EXPECT_TRUE(emptyList(r.UserOpenContents));
    EXPECT_TRUE(emptyList(r.AquaLevelReachCounts));
    EXPECT_TRUE(emptyList(r.SubscriptionRemainItems));
    EXPECT_TRUE(emptyList(r.AllPlayerCoopPointGatheringEvent));
    EXPECT_TRUE(emptyList(r.RandomProductPercentages));
    EXPECT_TRUE(emptyList(r.BattlePassMissions));
    EXPECT_TRUE(emptyList(r.AstralBoosts));
    EXPECT_TRUE(emptyList(r.UserMembershipRecords));
    EXPECT_TRUE(emptyList(r.TeamCompetitionEventMissions));
    EXPECT_TRUE(emptyList(r.CompetitionTeams));
    EXPECT_TRUE(emptyList(r.CompetitionTeamPointRewards));
    EXPECT_TRUE(emptyList(r.CompetitionTeamRankingRewards));
    EXPECT_TRUE(emptyList(r.CompetitionTeamMissions));
    EXPECT_TRUE(emptyList(r.LocalizationEntrys));
    EXPECT_TRUE(emptyList(r.IngameActionByPlayTypes));
    EXPECT_TRUE(emptyList(r.ProductGroups));
    EXPECT_TRUE(emptyList(r.PerformerLevels));
    EXPECT_TRUE(emptyList(r.UserPerformerLevelRewards));
    EXPECT_TRUE(emptyList(r.PerformerHurdleMissions));
    EXPECT_TRUE(emptyList(r.RandomBoxPercentages));
    EXPECT_TRUE(emptyList(r.DarkMoonAstralBoosts));
    EXPECT_TRUE(emptyList(r.ProductBundles));
    // These two are single records that hold lists. The record itself exists without its key, and
    // its lists are empty.
    ASSERT_TRUE(r.AdPlayRotationSong);
    EXPECT_TRUE(r.AdPlayRotationSong->DefaultTrackIds.empty());
    EXPECT_TRUE(r.AdPlayRotationSong->FinalTrackIds.empty());
    ASSERT_TRUE(r.SubscriptionRotateSong);
    EXPECT_TRUE(r.SubscriptionRotateSong->BasicTrackIDs.empty());
    EXPECT_TRUE(r.SubscriptionRotateSong->VovireTrackIDs.empty());
    // An absent count reads as 999, not 0; a later test sends a real 0 and gets 0 back.
    EXPECT_EQ(r.AdSawCount, 999);
    EXPECT_EQ(r.PackIconAtlasFilename, "");
    EXPECT_EQ(r.LocalizationEntryFilename, "");
    EXPECT_FALSE(r.IsAttendanceReceived);
    EXPECT_FALSE(r.TeamCompetitionEvent);
}

// For each map the highest score stays, and of equal scores the later one. A kept record stands at
// its own place in the reply, not at the place where its map first appeared.
TEST_F(InitialInfo, BestRecordsKeepOneRecordPerChart) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> records;  // map id, score; the record's id is its position + 1
        std::vector<int64_t> kept;                  // the ids kept, in order
    };
    // In the first row map 1 has the scores 10, 15 and 20 at ids 1, 3 and 4, so id 4 stays, and
    // map 2 keeps its only record, id 2: the result is 2, 4. In the last row ten maps come twice.
    // The odd ones improve from 1 to 2 and keep the second record, ids 11 to 19; the even ones
    // drop from 1 to 0 and keep the first, ids 2 to 10.
    const Case cases[] = {
        {"map 1 (10), map 2 (15), map 1 (15), map 1 (20)", {{1, 10}, {2, 15}, {1, 15}, {1, 20}}, {2, 4}},
        {"20, 10, 20 of one map: the last of the best", {{1, 20}, {1, 10}, {1, 20}}, {3}},
        {"a single map among duplicates stays where it is", {{5, 1}, {1, 30}, {7, 2}, {1, 40}, {8, 3}}, {1, 3, 4, 5}},
        {"the best stands first", {{1, 50}, {2, 1}, {1, 10}}, {1, 2}},
        {"no records", {}, {}},
        {"charts 0 and -1 are told apart", {{0, 5}, {-1, 7}, {0, 6}, {-1, 7}}, {3, 4}},
        {"more charts than the table's first size, each twice",
         {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1},
          {11, 2}, {12, 0}, {13, 2}, {14, 0}, {15, 2}, {16, 0}, {17, 2}, {18, 0}, {19, 2}, {20, 0}},
         {2, 4, 6, 8, 10, 11, 13, 15, 17, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as an explicit array, since a default json value is null and the row without
        // records would then send null in place of an empty list.
        nlohmann::json records = nlohmann::json::array();
        for (size_t i = 0; i < c.records.size(); ++i)
            records.push_back(tests::nodes::ChallengeRecord({{"pk", i + 1}, {"MapPk", c.records[i].first}, {"score", c.records[i].second}}));
        nlohmann::json data = RequiredData();
        // The same records go under both keys, as the normal and the lunatic list have to be
        // thinned by the same rule.
        data["bestRecords"] = records;
        data["lunaticBestRecords"] = records;
        const auto request = Fetch(data);
        ASSERT_TRUE(request->Response->IsSucceed);
        // Walks over the addresses of the two members, so each one can first be tested for none
        // and then read.
        for (const auto* list : {&request->MapRecords, &request->LunaticMapRecords}) {
            ASSERT_TRUE(*list);
            std::vector<int64_t> ids;
            for (const auto& record : **list) ids.push_back(record.ID);
            EXPECT_EQ(ids, c.kept);
        }
    }
}

TEST_F(InitialInfo, DeletedHoldingsAreDroppedAndFavouritesKeepTheirOrder) {
    nlohmann::json data = RequiredData();
    // States 0 and 1 are kept and 4 is dropped while reading, so the list is shorter than the
    // array that was sent and an index into one does not fit the other.
    data["useritems"] = {tests::nodes::Holding({{"pk", 1}, {"state", 0}}),
                         tests::nodes::Holding({{"pk", 2}, {"state", 1}, {"endDate", "2030-01-01T00:00:00Z"}}),
                         tests::nodes::Holding({{"pk", 3}, {"state", 4}})};
    // A favourite is reduced to its TrackPk; the extra pk of the second entry has no effect.
    data["userfavorites"] = {{{"TrackPk", 5}}, {{"TrackPk", 9}, {"pk", 1}}};
    const auto request = Fetch(data);
    ASSERT_TRUE(request->Response->IsSucceed);
    ASSERT_EQ(request->UserItems->size(), 2u);
    EXPECT_EQ(request->UserItems->at(0).UserItemID, 1);
    EXPECT_EQ(request->UserItems->at(1).UserItemID, 2);
    EXPECT_EQ(*request->PlayListFavorites, (std::vector<int64_t>{5, 9}));
}

TEST_F(InitialInfo, OptionalKeysOfTheWrongKindOrNullGiveTheirDefaults) {
    nlohmann::json data = RequiredData();
    data["gachas"] = {{"pk", 1}};  // an object: an empty list, and the reading goes on
    // Both stickers stay although they are built alike: duplicates are not removed here, as they
    // are for the best records.
    data["stickers"] = {tests::nodes::Sticker({}), tests::nodes::Sticker({})};
    // The two aqua keys each hold one object, not an array, and both end up in the single list
    // AquaLevelReachCounts. With one key present the list has one entry.
    data["multiAquaLevelReachCount"] = AquaLevels(1, 40);
    data["packIconAtlasFilename"] = nullptr;
    data["localizationEntryFilename"] = "patch.csv";
    // Zero is a real value and must not be mistaken for an absent count, which would read as 999.
    data["adSawCount"] = 0;
    data["attendanceReceived"] = true;
    data["teamCompetitionEvent"] = tests::nodes::TeamCompetitionEvent({{"competitionTeam1Pk", 3}});
    data["darkAreaBestRecord"] = tests::nodes::DarkAreaRecord({});
    const auto request = Fetch(data);
    ASSERT_TRUE(request->Response->IsSucceed);
    EXPECT_TRUE(request->Gachas->empty());
    EXPECT_EQ(request->Stickers->size(), 2u);
    ASSERT_EQ(request->AquaLevelReachCounts->size(), 1u);
    EXPECT_EQ(request->AquaLevelReachCounts->at(0).PlayUserCount, 40);
    EXPECT_EQ(request->PackIconAtlasFilename, "");
    EXPECT_EQ(request->LocalizationEntryFilename, "patch.csv");
    EXPECT_EQ(request->AdSawCount, 0);
    EXPECT_TRUE(request->IsAttendanceReceived);
    EXPECT_TRUE(request->TeamCompetitionEvent);
    EXPECT_TRUE(request->DarkAreaBestRecord);
    EXPECT_TRUE(request->MetaData);

    // A json object sorts its keys, so the multi key stands before the thumb key in the data. The
    // order checked below therefore comes from the reader, not from the reply.
    data["thumbAquaLevelReachCount"] = AquaLevels(0, 20);
    const auto both = Fetch(data);
    ASSERT_EQ(both->AquaLevelReachCounts->size(), 2u);
    EXPECT_EQ(both->AquaLevelReachCounts->at(0).PlayUserCount, 20);  // thumb first
    EXPECT_EQ(both->AquaLevelReachCounts->at(1).PlayUserCount, 40);
}

// A malformed reply fails with the network-error text and the call still ends; what was read before the
// fault keeps its value, the rest stays none.
TEST_F(InitialInfo, AMalformedReplyFailsWithTheNetworkErrorText) {
    StartGame();  // the popup stack shows the alert of an unreadable envelope
    // Both helpers start from complete data and damage one key, so the failure that is logged can
    // only come from that key.
    const auto without = [](const char* key) {
        nlohmann::json data = RequiredData();
        data.erase(key);
        return data;
    };
    const auto with = [](const char* key, nlohmann::json value) {
        nlohmann::json data = RequiredData();
        data[key] = std::move(value);
        return data;
    };
    // The metadata key itself stays, with one member removed, to tell a missing object from an
    // incomplete one.
    nlohmann::json metadataWithoutSeasons = RequiredData();
    metadataWithoutSeasons["metadata"].erase("darkAreaSeasons");
    // The two flags mark how far reading got: itemsRead stands for the start, and
    // optionalKeysRead, checked on ProductBundles, for the end of the optional keys just before
    // the metadata.
    struct Case {
        const char* name;
        tests::ScriptedReply reply;
        const char* failure;  // where and why the reply's read failed, or none for an unreadable envelope
        bool itemsRead;
        bool optionalKeysRead = false;
    };
    // The depth of the braces matters: {{"pk", 1}} is an object, and one more pair around it makes
    // an array that holds this object. So the tracks row fails as "is not an array", while the
    // items row gets as far as items[0] and fails on its missing key. Only the two metadata rows
    // set both flags, because the metadata is read after the optional keys.
    const Case cases[] = {
        {"no items", InitialInfoReply(without("items")), R"("items": is missing)", false},
        {"no packs", InitialInfoReply(without("packs")), R"("packs": is missing)", true},
        {"tracks as an object", InitialInfoReply(with("tracks", {{"pk", 1}})), R"("tracks": is not an array)", true},
        {"an item that does not read", InitialInfoReply(with("items", {{{"pk", 1}}})), R"("items[0].key": is missing)",
         false},
        {"no profile", InitialInfoReply(without("userProfile")), R"("userProfile": is not an object)", true},
        {"a favourite without TrackPk", InitialInfoReply(with("userfavorites", {{{"pk", 1}}})),
         R"("userfavorites[0].TrackPk": is missing)", true},
        {"a best dark-area record that is no object", InitialInfoReply(with("darkAreaBestRecord", 3)),
         R"("darkAreaBestRecord": is not an object)", true},
        {"a team event that is no object", InitialInfoReply(with("teamCompetitionEvent", "x")),
         R"("teamCompetitionEvent": is not an object)", true},
        {"an ad count that is no number", InitialInfoReply(with("adSawCount", "many")), R"("adSawCount")", true},
        {"an aqua record that does not read", InitialInfoReply(with("thumbAquaLevelReachCount", {{"finger", 0}})),
         R"("thumbAquaLevelReachCount.playUserCount": is missing)", true},
        {"no metadata", InitialInfoReply(without("metadata")), R"("metadata": is not an object)", true, true},
        {"metadata without a required member", InitialInfoReply(metadataWithoutSeasons),
         R"("metadata": metadata lacks darkAreaSeasons)", true, true},
        {"data that is not gzip", tests::ScriptedReply{200, R"({"state":0,"message":"","data":"not gzip"})", "application/json"},
         nullptr, false},
        {"not an envelope", tests::ScriptedReply{200, "<html>maintenance</html>", "text/html"}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the failure logged by an earlier one could satisfy the check
        // below.
        log.clear();
        const auto request = Fetch(c.reply);
        EXPECT_FALSE(request->Response->IsSucceed);
        EXPECT_EQ(request->Response->Message, NetworkError());
        // An unreadable envelope fails before any key is looked at, so there is no key to find in
        // the log.
        if (c.failure != nullptr) {
            EXPECT_TRUE(LoggedReadFailure(c.failure)) << log;
        }
        EXPECT_EQ(bool(request->Items), c.itemsRead);
        // Holds for each row, even for the incomplete metadata: a record that fails halfway is not
        // stored.
        EXPECT_FALSE(request->MetaData);
        EXPECT_EQ(bool(request->ProductBundles), c.optionalKeysRead);
    }
    // A refusal of the server keeps its own message.
    const auto refused = Fetch(tests::ScriptedReply{500, R"({"state":1,"message":"try later","data":null})", "application/json"});
    EXPECT_FALSE(refused->Response->IsSucceed);
    EXPECT_EQ(refused->Response->Message, "try later");
    // The refusal carries null as its data, so no list is filled.
    EXPECT_FALSE(refused->Items);
}

// A large catalogue must give the same result as a small one. With groups read at once, a later
// key may turn out bad before an earlier one does, yet the failure reported has to be that of the
// earliest key in reading order.
TEST_F(InitialInfo, ABigCatalogueReadsEveryListAndAFailureNamesTheFirstBadKeyInReadingOrder) {
    // Enough rows that the catalogue's groups are read at once.
    const auto big = [] {
        nlohmann::json data = RequiredData();
        // Items and maps make up half of RowsReadAtOnce each. The seven tracks and the product
        // come on top, so the four lists together reach the number even if the division drops a
        // row.
        const int half = static_cast<int>(ApiGetInitialInfo::RowsReadAtOnce / 2);
        for (int i = 1; i <= half; ++i) {
            data["items"].push_back(tests::nodes::Item({{"pk", i}, {"key", "item." + std::to_string(i)}}));
            // 1 + i % 7 runs through 1 to 7, for example 7 for i = 6 and 1 for i = 7, so each map
            // names one of the seven tracks added below.
            data["maps"].push_back(tests::nodes::Map({{"pk", i}, {"TrackPk", 1 + i % 7}}));
        }
        for (int i = 1; i <= 7; ++i) data["tracks"].push_back(tests::nodes::Track({{"pk", i}}));
        data["products"].push_back(tests::nodes::Product({{"pk", 1}}));
        return data;
    };
    const auto read = Fetch(big());
    ASSERT_TRUE(read->Response->IsSucceed);
    EXPECT_EQ(read->Items->size(), ApiGetInitialInfo::RowsReadAtOnce / 2);
    // The last item still has the highest number, so the rows kept the order of the reply.
    EXPECT_EQ(read->Items->back().Key, "item." + std::to_string(ApiGetInitialInfo::RowsReadAtOnce / 2));
    EXPECT_EQ(read->Maps->size(), ApiGetInitialInfo::RowsReadAtOnce / 2);
    EXPECT_EQ(read->Tracks->size(), 7u);
    EXPECT_EQ(read->Products->size(), 1u);
    ASSERT_TRUE(read->UserProfile);
    EXPECT_EQ(read->UserProfile->Nickname, "Lumi");
    EXPECT_TRUE(read->Missions && read->ZoveStages && read->MetaData);

    struct Case {
        const char* name;
        std::vector<const char*> broken;  // lists whose first record does not read
        bool profileBroken;
        const char* failure;
    };
    // The first three rows break two keys each and expect just the earlier one: items before
    // tracks, tracks before products, maps before the profile. The last two break a single key,
    // which shows that a fault in the products or the profile is noticed by itself.
    const Case cases[] = {
        {"an item and a track", {"items", "tracks"}, false, R"("items[0].key": is missing)"},
        {"a track and a product", {"tracks", "products"}, false, R"("tracks[0].title": is missing)"},
        {"a chart and the profile", {"maps"}, true, R"("maps[0].TrackPk": is missing)"},
        {"a product alone", {"products"}, false, R"("products[0].key": is missing)"},
        {"the profile alone", {}, true, R"("userProfile": is not an object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json data = big();
        // The bad record has a pk and nothing else. It goes in front, so its index in the failure
        // text is 0 however many good rows follow.
        for (const char* list : c.broken) data[list].insert(data[list].begin(), nlohmann::json{{"pk", 1}});
        if (c.profileBroken) data.erase("userProfile");
        log.clear();
        const auto request = Fetch(data);
        EXPECT_FALSE(request->Response->IsSucceed);
        EXPECT_TRUE(LoggedReadFailure(c.failure)) << log;
    }
}

// The keys beside the data are applied in two situations: by the reply itself once the user is
// ready, or by an explicit call to InitDefaultResponse. This test covers the second, with a user
// who is not ready.
TEST_F(InitialInfo, PiggyBackedKeysApplyAlsoBeforeTheUserIsReady) {
    auto user = SignedInUser();
    // Set to a value other than the 3 in the reply, so it is visible at which step the count
    // changes.
    user->Profile()->UnreadMailCount = 5;
    // The check after Fetch depends on this: with a ready user the count could already have
    // changed there.
    ASSERT_FALSE(user->isReadyToReceiveInfo);
    // A list of one is wrapped in json::array for most keys here, because braces around a single
    // json value can be taken as that value and not as a list.
    const nlohmann::json keys = {
        {"unreadMailCount", 3},
        {"newFriendRequest", true},
        {"newConstellCharacters",
         {tests::nodes::UserConstellationCharacter({{"pk", 11}}), tests::nodes::UserConstellationCharacter({{"pk", 12}})}},
        {"newCharacterAwakens", nlohmann::json::array({tests::nodes::UserCharacterAwaken({{"pk", 21}})})},
        {"userTeamCompetitionEvent", tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", 1}, {"point", 30}})},
        {"userSuperBonusTracks", nlohmann::json::array({tests::nodes::UserSuperBonusTrack({})})},
        {"usermissions", "not an array"},
        {"updatedUserItems", {tests::nodes::UpdatedUserItem({{"pk", 9}}, {})}},
    };
    const auto request = Fetch(InitialInfoReply(RequiredData(), keys));
    ASSERT_TRUE(request->Response->IsSucceed);
    EXPECT_EQ(user->Profile()->UnreadMailCount, 5);  // the reply itself applies nothing while not ready
    // Applies the keys of the reply that was kept, without another request. The user's lists are
    // none before this, so the first one is tested before its size is read.
    request->InitDefaultResponse();
    EXPECT_EQ(user->Profile()->UnreadMailCount, 3);
    EXPECT_TRUE(user->isNewFriendRequest);
    ASSERT_TRUE(user->UserConstellationCharacters);
    EXPECT_EQ(user->UserConstellationCharacters->size(), 2u);
    EXPECT_EQ(user->UserCharacterAwakens->size(), 1u);
    ASSERT_TRUE(user->UserTeamCompetitionEvent);
    EXPECT_EQ(user->UserTeamCompetitionEvent->Point, 30);
    EXPECT_EQ(user->UserSuperBonusTracks->size(), 1u);
    EXPECT_FALSE(user->UserMissions());  // a key of the wrong kind is skipped
    EXPECT_FALSE(user->UserItems);       // changed holdings are no key of the initial information

    // Without a count the unread mail count is 0.
    const auto plain = Fetch(InitialInfoReply(RequiredData()));
    plain->InitDefaultResponse();
    EXPECT_EQ(user->Profile()->UnreadMailCount, 0);
    // Unlike the mail count, which falls back to 0, the friend-request flag keeps its earlier true
    // when the reply does not mention it.
    EXPECT_TRUE(user->isNewFriendRequest);
}

}  // namespace
