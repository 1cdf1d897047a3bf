/*
 * Runs the developer's offline export against a loopback server and judges it by the requests that
 * arrive, the files left in the packaged folder and the captured log lines. The fixture gives the
 * signed-in user a small catalogue, and SaveMetaData turns those records into downloads of audio,
 * covers and charts. DataManageHelper::SaveData is the other path: it fetches the lists and the
 * metadata, writes them encrypted, and ProgressOffline reads them back into a fresh user. The last
 * two tests run the metadata request alone, to pin down what it does with absent keys and with a
 * reply it can't read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "features/developer/OrunaManager.h"
#include "frame/data/DataManageHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/developer/ApiGetMetadata.h"
#include "platform/Files.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"

namespace {

using Json = nlohmann::json;
using platform::DataFolder;
using Tonvale::Helper::DataManageHelper;

// The folder is looked up at the time of the call, so this gives the test's own folder only after
// SetUp has called SetDataFolders.
std::string Packaged(const std::string& name) { return platform::Files::FolderPath(DataFolder::StreamingAssets) + "/" + name; }

std::string FileText(const std::string& path) {
    auto text = platform::Files::ReadAllText(path);
    return text ? text.Value() : std::string("<none>");
}

// The signed-in developer's catalogue, the loopback server as API and content host.
class OfflineExport : public apitest::ApiTest {
protected:
    // The order matters: folders and hosts are set before the game starts, the user is signed in
    // before records are hung on it, and the log sink comes after both, so start-up lines don't
    // end up in the lists the tests compare whole.
    void SetUp() override {
        ApiTest::SetUp();
        // The export writes into the packaged folder: the test's own, never the content folder.
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(),
                                            tests::TestFolders::Root() + "/packaged");
        // API and content share one address, so calls and downloads land in a single request list
        // in the order they arrive.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // The sink writes into this fixture's members and must be removed before the fixture goes
        // away. Lines of other levels are dropped.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        // Packs 7 and 8 are released and pack 9 is not. Track 4 below is released but sits in pack
        // 9, so it is held back by its pack's state alone.
        user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(R"([{"pk": 7, "state": 1}, {"pk": 8, "state": 1}, {"pk": 9, "state": 0}])",
                                                                  tests::nodes::Pack);
        // The tracks differ in what should stop them or their files: 1 has no preview name, 2 is
        // unreleased inside a released pack, 3 has a cover name that points out of the folder, and
        // 4 belongs to the unreleased pack.
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(R"([
            {"pk": 1, "title": "One", "PackPk": 7, "state": 1, "audioFileName": "one.ogg", "audioPreviewFileName": "", "coverFileName": "one.png"},
            {"pk": 2, "title": "Two", "PackPk": 7, "state": 0, "audioFileName": "two.ogg", "audioPreviewFileName": "two_p.ogg", "coverFileName": "two.png"},
            {"pk": 3, "title": "Three", "PackPk": 8, "state": 1, "audioFileName": "three.ogg", "audioPreviewFileName": "three_p.ogg", "coverFileName": "../x"},
            {"pk": 4, "title": "Four", "PackPk": 9, "state": 1, "audioFileName": "four.ogg", "audioPreviewFileName": "four_p.ogg", "coverFileName": "four.png"}])",
                                                                    tests::nodes::Track);
        // All three charts belong to track 3: mode 0 can be downloaded, mode 1 is unreleased, and
        // mode 2 is released but has no file name.
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(R"([
            {"pk": 30, "TrackPk": 3, "mode": 0, "state": 1, "mapFileName": "three_0.bytes"},
            {"pk": 31, "TrackPk": 3, "mode": 1, "state": 0, "mapFileName": "three_1.bytes"},
            {"pk": 32, "TrackPk": 3, "mode": 2, "state": 1, "mapFileName": ""}])",
                                                                tests::nodes::Map);
        // Files of tracks that must stay out are served as well. If one is absent from the export,
        // that is the export's choice and not a failed download. The extension picks the route:
        // "one.png" goes under /covfiles/, "one.ogg" under /audfiles/.
        for (const char* name : {"one.ogg", "one.png", "two.ogg", "two_p.ogg", "two.png", "three.ogg", "three_p.ogg", "four.ogg",
                                 "four_p.ogg", "four.png"})
            server.On("GET", std::string(name).ends_with(".png") ? std::string("/covfiles/") + name : std::string("/audfiles/") + name,
                      tests::ScriptedReply{200, std::string("bytes of ") + name, "application/octet-stream"});
        server.On("GET", "/mapfiles/three_0.bytes", tests::ScriptedReply{200, "chart bytes", "application/octet-stream"});
        // The manager pointer refers to a component on managerObject, so it is usable only as long
        // as that object lives.
        managerObject = engine::GameObject::Create("OrunaManager");
        manager = &managerObject->AddComponent<Tonvale::UI::OrunaManager>();
    }
    void TearDown() override {
        // Cleared before the base tears down, since a line logged later would be written into the
        // lists of a fixture that is going away.
        engine::Logger::SetSink(nullptr);
        ApiTest::TearDown();
    }

    // Keeps content downloads and drops API calls. Arrival order and repeats are preserved, so
    // comparing with a full list also checks the sequence and that nothing is fetched twice.
    std::vector<std::string> FetchedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
            if (request.Path.starts_with("/audfiles/") || request.Path.starts_with("/covfiles/") || request.Path.starts_with("/mapfiles/"))
                paths.push_back(request.Path);
        return paths;
    }

    // The export works on this same user: a test that replaces Tracks or sets IsGuest through the
    // pointer changes what the next run sees.
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> managerObject;
    Tonvale::UI::OrunaManager* manager = nullptr;
    // Kept in logging order; several tests compare the whole list, so an extra or reordered
    // warning fails them.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

// Track 1 is the one left over: track 2 is unreleased, and tracks 3 and 4 belong to packs other
// than 7.
TEST_F(OfflineExport, TheStoreBuildExportsOnlyReleasedTracksOfTheTitlePackAndNoCharts) {
    ASSERT_TRUE(RunTask(manager->SaveMetaData()));
    EXPECT_EQ(FetchedPaths(), (std::vector<std::string>{"/audfiles/one.ogg", "/covfiles/one.png"}));
    EXPECT_EQ(FileText(Packaged("one.ogg")), "bytes of one.ogg");
    EXPECT_EQ(FileText(Packaged("one.png")), "bytes of one.png");
    EXPECT_FALSE(platform::Files::Exists(Packaged("two.ogg")));
    // The empty preview name costs one warning and no request. Track 1 has no charts either, yet
    // no chart warning appears, so this build doesn't look for charts at all.
    EXPECT_EQ(warnings, std::vector<std::string>{"One프리뷰 파일이 없습니다."});
    // The loading overlay has to be down once the task ends, or it would stay over the scene.
    EXPECT_FALSE(VodiVoza::UI::SceneManager::IsLoading());
}

TEST_F(OfflineExport, TheExhibitionBuildExportsEveryReleasedTrackOfAReleasedPackWithItsCharts) {
    // Must be set before SaveMetaData runs. With it, tracks 1 and 3 qualify, while 2 falls out by
    // its own state and 4 by its pack's.
    Tonvale::Util::isFestival = true;
    ASSERT_TRUE(RunTask(manager->SaveMetaData()));
    // Within a track the order is audio, preview, cover, charts. Track 1 skips its preview and
    // track 3 its cover, and of the three charts only mode 0 leads to a request.
    EXPECT_EQ(FetchedPaths(), (std::vector<std::string>{"/audfiles/one.ogg", "/covfiles/one.png", "/audfiles/three.ogg",
                                                        "/audfiles/three_p.ogg", "/mapfiles/three_0.bytes"}));
    EXPECT_EQ(FileText(Packaged("three_0.bytes")), "chart bytes");
    // "../x" is no file name: skipped as a missing cover, and nothing is written beside the folder.
    EXPECT_FALSE(platform::Files::Exists(platform::Files::FolderPath(DataFolder::StreamingAssets) + "/../x"));
    std::vector<std::string> expected{"One프리뷰 파일이 없습니다."};
    // The first track has no charts at all; the third one's mode 1 is unreleased (silent), mode 2's name
    // is empty and modes 3 to 7 are missing.
    std::vector<std::string> charts;
    // Modes 0 to 7 are tried for each exported track, which gives track 1 eight lines ending in 0
    // to 7.
    for (int mode = 0; mode < 8; ++mode) charts.push_back("One맵 파일이 없습니다. : One : " + std::to_string(mode));
    charts.push_back("Three커버 파일이 없습니다.");
    for (int mode = 2; mode < 8; ++mode) charts.push_back("Three맵 파일이 없습니다. : Three : " + std::to_string(mode));
    expected.insert(expected.end(), charts.begin(), charts.end());
    // The total is 16 lines: one preview and eight charts for the first track, then one cover and
    // six charts (modes 2 to 7) for the third.
    EXPECT_EQ(warnings, expected);
}

// Covers two ways a download can fail, an error status and a success with an empty body. Both
// count as a missing file, and neither may touch what is on disk.
TEST_F(OfflineExport, AFailedDownloadKeepsTheFileThereAndTheOverlayGoes) {
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(R"([{"pk": 9, "title": "Nine", "PackPk": 7, "state": 1,
        "audioFileName": "gone.ogg", "audioPreviewFileName": "", "coverFileName": "empty.png"}])", tests::nodes::Track);
    // Planted before the export, so the later check can tell a kept file from one that was
    // overwritten or removed.
    ASSERT_TRUE(platform::Files::WriteAllText(Packaged("gone.ogg"), "good copy"));
    server.On("GET", "/audfiles/gone.ogg", tests::ScriptedReply{500, "", "text/plain"});
    // A 200 without bytes must not leave an empty file behind that would pass for a cover.
    server.On("GET", "/covfiles/empty.png", tests::ScriptedReply{200, "", "application/octet-stream"});
    ASSERT_TRUE(RunTask(manager->SaveMetaData()));
    EXPECT_EQ(FileText(Packaged("gone.ogg")), "good copy");
    EXPECT_FALSE(platform::Files::Exists(Packaged("empty.png")));
    // A failed download and an empty name give the same kind of line, so the preview, which was
    // never requested, is reported between the two failed files.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Nine음원 파일이 없습니다.", "Nine프리뷰 파일이 없습니다.", "Nine커버 파일이 없습니다."}));
    EXPECT_FALSE(VodiVoza::UI::SceneManager::IsLoading());
}

// Both entry points stop at the guest check. Each logs its own error line, hence two equal
// entries, and no content is requested.
TEST_F(OfflineExport, AGuestGetsOnlyTheSignInLine) {
    user->IsGuest = true;
    ASSERT_TRUE(RunTask(manager->SaveMetaData()));
    ASSERT_TRUE(RunTask(manager->CheckAddressable()));
    EXPECT_EQ(errors, (std::vector<std::string>{"로그인 해주세요", "로그인 해주세요"}));
    EXPECT_TRUE(FetchedPaths().empty());
    EXPECT_FALSE(VodiVoza::UI::SceneManager::IsLoading());
}

// A round trip: seven scripted replies, seven files, then a new user that reads them. The pks run
// from 5 to 10 without a repeat, so a list stored in or read from the wrong file would show in the
// checks.
TEST_F(OfflineExport, TheSevenJsonFilesReadBackThroughTheOfflineCatalogue) {
    const Json metadata = tests::nodes::Metadata({{"nicknameChangeFragmentCost", 21}, {"linkedMelodyPrice", 22}});
    server.On("GET", "/api/track/foroffline", apitest::Reply({{"tracks", Json::array({tests::nodes::Track({{"pk", 5}, {"title", "Five"}})})}}));
    server.On("GET", "/api/product", apitest::Reply({{"products", Json::array({tests::nodes::Product({{"pk", 6}})})}}));
    server.On("GET", "/api/map/foroffline", apitest::Reply({{"maps", Json::array({tests::nodes::Map({{"pk", 7}})})}}));
    server.On("GET", "/api/pack/foroffline", apitest::Reply({{"packs", Json::array({tests::nodes::Pack({{"pk", 8}})})}}));
    server.On("GET", "/api/item", apitest::Reply({{"items", Json::array({tests::nodes::Item({{"pk", 9}, {"key", "sfx.nine"}})})}}));
    // Holdings and metadata arrive compressed while the other lists are plain, so SaveData has to
    // cope with both forms.
    server.On("GET", "/api/useritem", apitest::CompressedReply({{"useritems", Json::array({tests::nodes::Holding({{"pk", 10}, {"ItemPk", 9}})})}}));
    server.On("GET", "/api/metadata", apitest::CompressedReply(metadata));
    ASSERT_TRUE(RunTask(DataManageHelper::SaveData()));
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());

    // A new user and cleared metadata make sure that the values checked below come from the files
    // and not from what the signed-in session still holds in memory.
    auto offline = std::make_shared<Tonvale::User>();
    Tonvale::Global::SetUser(offline);
    Tonvale::Global::SetMetaData(nullptr);
    ASSERT_TRUE(RunTask(offline->ProgressOffline()));
    // Each list is tested for presence before front() is called on it; a file that could not be
    // read stops the test here.
    ASSERT_TRUE(offline->Tracks && offline->Products && offline->Maps && offline->Packs && offline->Items && offline->UserItems);
    EXPECT_EQ(offline->Tracks->front().Title, "Five");
    EXPECT_EQ(offline->Products->front().ProductID(), 6);
    EXPECT_EQ(offline->Maps->front().MapID(), 7);
    EXPECT_EQ(offline->Packs->front().PackID, 8);
    EXPECT_EQ(offline->Items->front().Key, "sfx.nine");
    // This is the holding's ItemPk, 9, and not its own pk, 10.
    EXPECT_EQ(offline->UserItems->front().ItemID, 9);
    ASSERT_TRUE(Tonvale::Global::MetaData());
    EXPECT_EQ(Tonvale::Global::MetaData()->ChangeNicknameCost, 21);
    EXPECT_EQ(Tonvale::Global::MetaData()->LinkedMelodyPrice, 22);
    // The files are the replies' data under the local cipher.
    EXPECT_EQ(Json::parse(DataManageHelper::Decrypt(FileText(Packaged("metaData.json"))))["linkedMelodyPrice"], 22);
}

TEST_F(OfflineExport, AFailedListRequestKeepsItsOldFile) {
    // The old file goes through the same cipher as a real export, because the check at the end
    // decrypts it before comparing.
    ASSERT_TRUE(platform::Files::WriteAllText(Packaged("tracks.json"), DataManageHelper::Encrypt(R"({"tracks": []})")));
    server.On("GET", "/api/track/foroffline", tests::ScriptedReply{500, "", "text/plain"});
    ASSERT_TRUE(RunTask(DataManageHelper::SaveData()));
    EXPECT_EQ(DataManageHelper::Decrypt(FileText(Packaged("tracks.json"))), R"({"tracks": []})");
    // Searches for the one line instead of comparing the whole list: this test scripts no reply
    // for the other lists, and they may log warnings of their own.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "offline export: tracks.json kept, the request failed"), warnings.end());
}

// The reply is complete except for the keys with fallbacks. Their absence must not fail the read:
// plain values take defaults such as "energy.green" and 50, and the optional pack stays unset.
TEST_F(OfflineExport, MetadataWithoutTheFriendKeysTakesTheirDefaults) {
    server.On("GET", "/api/metadata", apitest::CompressedReply(Json::parse(R"({
        "darkArea": {"drawMoneyType": "a", "redrawMoneyType": "b", "redrawPrice": 1, "drawPriceAfterOver": 2, "astralThreshold": 3,
                     "cumulativeScorePercentageByPlayCount": [10, 20], "cumulativeScorePercentageAfterOver": 4,
                     "cumulativeScorePercentageThreshold": 5},
        "nicknameChangeFragmentCost": 21, "linkedMelodyPrice": 22, "newPackReleaseNotices": [],
        "musicListCategories": {"difficulties": {"values": {"thumb": [1], "multi": [2]}},
            "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
        "heart": {"veziradovova": {"max": 30, "regenTime": 600}}, "specialChartFreePass": {"key": "pass", "amount": 1},
        "bossDifficulties": {"thumb": 15, "multi": 16}, "darkAreaSeasons": [], "localizationEntries": [],
        "challengeAlbumReward": {"THUMB": [[], []], "MULTI": [[]]}})")));
    Tonvale::Api::ApiGetMetadata request(user->Token);
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed);
    EXPECT_EQ(request.PlayWithFriendCostMoneyType, "energy.green");
    EXPECT_EQ(request.PlayWithFriendCostPrice, 50);
    EXPECT_TRUE(request.IsCanNotPlayPlayWithFriend);
    // This default is above 4294967295, so the member can't be narrowed to 32 bits.
    EXPECT_EQ(request.BrambulOpenTime, 9999999999);
    EXPECT_EQ(request.AdMaxCount, 999);
    EXPECT_EQ(request.CumulativeScorePercentageByPlayCount, (std::vector<int32_t>{10, 20}));
    // One entry per inner list, even an empty one: two from THUMB and one from MULTI make three.
    EXPECT_EQ(request.ReziAlbumChallengeRewards.size(), 3u);
    EXPECT_FALSE(request.MembershipPack.has_value());
}

// The body arrives intact but darkArea lacks members the read needs. The reply is taken whole or
// not at all, so even the values that are there, "a" and 9, must not reach the request.
TEST_F(OfflineExport, AMetadataReplyThatDoesNotReadKeepsEveryMember) {
    server.On("GET", "/api/metadata", apitest::CompressedReply(Json::parse(R"({"darkArea": {"drawMoneyType": "a"}, "maxFriends": 9})")));
    Tonvale::Api::ApiGetMetadata request(user->Token);
    Run(request);
    EXPECT_FALSE(request.Response->IsSucceed);
    EXPECT_EQ(request.DarkAreaDrawMoneyType, "");
    EXPECT_EQ(request.MaxFriendCount, 0);
    // The fallback for an absent key isn't applied either: a failed read leaves this empty, where
    // a good one without the key gives "energy.green".
    EXPECT_EQ(request.PlayWithFriendCostMoneyType, "");
}

}  // namespace
