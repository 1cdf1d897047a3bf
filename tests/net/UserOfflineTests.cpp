/*
 * Checks that User can fill its catalogue from local files and can fetch preview files into the
 * cache. The offline tests write enciphered JSON into a packaged data folder, run a load task to
 * its end and look at the lists, the published constants and the logged errors. The preview tests
 * start the game, point the content host at a loopback server and compare the requests received,
 * the status texts shown and the files stored. Both fixtures publish their User through Global and
 * change process-wide settings, so SetUp must finish before a load or download begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/ui/Text.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "net/downloads/ApiDownloadCachedFile.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/data/DataManageHelper.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/shop/Product.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "platform/Files.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "support/WavFiles.h"

namespace {

using Json = nlohmann::json;
using Tonvale::User;

// Constants for metaData.json. The numbers all differ, so a value read into the wrong field shows
// up: the tests look for 21 as the nickname cost, 22 as the linked melody price and 30 as the
// energy maximum.
Json OfflineMetaDataNode() {
    return Json::parse(R"({
        "nicknameChangeFragmentCost": 21, "linkedMelodyPrice": 22,
        "darkArea": {"cumulativeScorePercentageByPlayCount": [10]},
        "musicListCategories": {"difficulties": {"values": {"thumb": [1], "multi": [2]}},
            "recommends": {"values": []}, "styles": {"values": []}, "brands": {"values": []}},
        "heart": {"veziradovova": {"max": 30, "regenTime": 600}},
        "bossDifficulties": {"thumb": 15, "multi": 16},
        "darkAreaSeasons": []})");
}

// Joins title and ID so that tracks of the same title can be told apart, as in "Mirage#1" and
// "Mirage#4". The collection is dereferenced without a check, so it must be set.
std::vector<std::string> OfflineTitles(const Tonvale::Collection<Tonvale::Models::Track>& tracks) {
    std::vector<std::string> titles;
    for (const auto& track : *tracks) titles.push_back(track.Title + "#" + std::to_string(track.TrackID));
    return titles;
}

// The app's packaged data folder, into which the tests write the enciphered offline files.
class OfflineCatalogue : public ::testing::Test {
protected:
    // The folders are set before the User is made, and packaged is also the path that WriteRaw
    // builds on, so a test can write files as soon as this returns.
    void SetUp() override {
        packaged = tests::TestFolders::Root() + "/packaged";
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), packaged);
        // Only lines of level Error are kept, which lets a test count failed files without being
        // disturbed by other logging.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        user = std::make_shared<User>();
        Tonvale::Global::SetUser(user);
    }
    // The sink holds a pointer to this fixture, which is destroyed after TearDown. Left in place,
    // the next log line would write into a dead vector.
    void TearDown() override { engine::Logger::SetSink(nullptr); }

    // Enciphers the JSON text as the loader expects it. A test that wants a damaged file goes to
    // WriteRaw instead.
    void WriteData(const std::string& fileName, const Json& data) {
        WriteRaw(fileName, Tonvale::Helper::DataManageHelper::Encrypt(data.dump()));
    }
    // {key: [elements]}
    void WriteList(const std::string& fileName, const char* key, std::vector<Json> elements) {
        Json data = Json::object();
        // The array is made even when there are no elements, so an empty list becomes {"maps":
        // []}. That is a readable file with nothing in it, which differs from a file that fails to
        // read.
        data[key] = Json::array();
        for (auto& element : elements) data[key].push_back(std::move(element));
        WriteData(fileName, data);
    }
    // A fatal assertion leaves only the function it stands in, so a failed write marks the test as
    // failed but the test body still runs on.
    void WriteRaw(const std::string& fileName, const std::string& content) {
        ASSERT_TRUE(platform::Files::WriteAllText(packaged + "/" + fileName, content));
    }
    // Writes one readable file for each list and one for the constants. Tests that need a broken
    // file call this first and then overwrite the file in question.
    void WriteCatalogue() {
        WriteList("items.json", "items",
                  {tests::nodes::Item({{"pk", 1}, {"key", "veziradovova"}}),
                   tests::nodes::Item({{"pk", 2}, {"key", "performerexp"}})});
        WriteList("products.json", "products", {tests::nodes::Product({{"pk", 5}})});
        WriteList("userItems.json", "useritems", {tests::nodes::Holding({{"pk", 10}, {"ItemPk", 1}, {"amount", 4}})});
        WriteList("maps.json", "maps", {tests::nodes::Map({{"pk", 7}, {"TrackPk", 2}, {"mode", 0}})});
        // Beta stands before Alpha in the file, so the expected order Alpha, Beta can only come
        // from sorting.
        WriteList("tracks.json", "tracks",
                  {tests::nodes::Track({{"pk", 2}, {"title", "Beta"}}),
                   tests::nodes::Track({{"pk", 1}, {"title", "Alpha"}})});
        WriteList("packs.json", "packs", {tests::nodes::Pack({{"pk", 3}}), tests::nodes::Pack({{"pk", 4}})});
        WriteData("metaData.json", OfflineMetaDataNode());
    }
    // The task must be finished when Run returns: these loads may not wait for a later frame.
    static void RunNow(engine::Task<void> task) { EXPECT_TRUE(engine::Run(std::move(task)).IsDone()); }

    std::string packaged;
    std::vector<std::string> errors;
    std::shared_ptr<User> user;
};

// The order ignores case. Compared byte by byte, the lower-case "aurora" would come after both
// Mirages and land at index 4; here the two auroras must take the first two places. Which of them
// leads is left open, so only places 2 to 4 are checked.
TEST_F(OfflineCatalogue, TracksInAnyOrderLoadInTitleOrder) {
    WriteList(
        "tracks.json", "tracks",
        {tests::nodes::Track({{"pk", 1}, {"title", "Mirage"}}), tests::nodes::Track({{"pk", 2}, {"title", "aurora"}}),
         tests::nodes::Track({{"pk", 3}, {"title", "Borealis"}}), tests::nodes::Track({{"pk", 4}, {"title", "Mirage"}}),
         tests::nodes::Track({{"pk", 5}, {"title", "Aurora"}})});
    RunNow(user->LoadTracks());
    ASSERT_TRUE(user->Tracks);
    const auto titles = OfflineTitles(user->Tracks);
    ASSERT_EQ(titles.size(), 5u);
    // Equal titles keep the file's order.
    EXPECT_EQ(titles[3], "Mirage#1");
    EXPECT_EQ(titles[4], "Mirage#4");
    EXPECT_EQ(titles[2], "Borealis#3");
    EXPECT_TRUE(errors.empty());
}

TEST_F(OfflineCatalogue, ProgressOfflineFillsTheCatalogueAndEmptiesTheBestRecords) {
    WriteCatalogue();
    // Both record lists start out filled, so the empty lists expected later prove that the load
    // cleared them.
    user->BestMapRecords =
        tests::nodes::Records<Tonvale::Models::ChallengeRecord>(R"([{"MapPk": 7}])", tests::nodes::ChallengeRecord);
    user->BestLunaticMapRecords = user->BestMapRecords;
    // No constants may be published yet. Otherwise the object found after the load could be an old
    // one and would not show that the load made it.
    ASSERT_FALSE(Tonvale::Global::MetaData());

    RunNow(user->ProgressOffline());
    EXPECT_TRUE(errors.empty());
    // The lists must be present but empty, not null, and this is checked first because the next
    // lines dereference them.
    ASSERT_TRUE(user->BestMapRecords && user->BestLunaticMapRecords);
    EXPECT_TRUE(user->BestMapRecords->empty());
    EXPECT_TRUE(user->BestLunaticMapRecords->empty());
    ASSERT_EQ(user->Items->size(), 2u);
    EXPECT_EQ(user->Products->size(), 1u);
    ASSERT_EQ(user->UserItems->size(), 1u);
    EXPECT_EQ(user->UserItems->front().Amount, 4);
    EXPECT_EQ(user->Maps->front().MapFileName(), "chart.bytes");
    EXPECT_EQ(OfflineTitles(user->Tracks), (std::vector<std::string>{"Alpha#1", "Beta#2"}));
    EXPECT_EQ(user->Packs->size(), 2u);
    // The constants are made, published and filled from their own file.
    const auto meta = Tonvale::Global::MetaData();
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ChangeNicknameCost, 21);
    EXPECT_EQ(meta->VeziraDovova->VeziraDovovaMaxCount, 30);
    EXPECT_EQ(user->NickName, "Guest");
    ASSERT_TRUE(user->Profile());

    // Constants already there are filled in place.
    auto existing = std::make_shared<Tonvale::MetaData>();
    Tonvale::Global::SetMetaData(existing);
    RunNow(user->ProgressOffline());
    // The shared pointers are compared, not the contents, so this asks for the same object. The
    // price of 22 then shows that this object was the one filled.
    EXPECT_EQ(Tonvale::Global::MetaData(), existing);
    EXPECT_EQ(existing->LinkedMelodyPrice, 22);
}

TEST_F(OfflineCatalogue, AFileThatCannotBeReadLeavesItsListAsItWas) {
    WriteCatalogue();
    // A complete first load gives each list a known value, which the second load must keep
    // wherever its file fails.
    RunNow(user->ProgressOffline());
    // Keeping the collections themselves lets the comparisons below tell an untouched list from a
    // new one with equal contents.
    const auto oldTracks = user->Tracks;
    const auto oldPacks = user->Packs;
    const auto oldItems = user->Items;
    WriteRaw("tracks.json", Tonvale::Helper::DataManageHelper::Encrypt("{\"tracks\": ["));  // cut short
    WriteRaw("packs.json", "not enciphered");
    WriteList("items.json", "items", {Json{{"pk", "one"}}});  // an element that does not read
    std::filesystem::remove(packaged + "/products.json");
    // The file is taken out of both folders so that no copy is left to read. Removing a file that
    // is not there returns false and does not throw.
    std::filesystem::remove(tests::TestFolders::Persistent() + "/products.json");
    WriteList("maps.json", "maps", {});

    RunNow(user->ProgressOffline());
    EXPECT_EQ(user->Tracks, oldTracks);
    EXPECT_EQ(user->Packs, oldPacks);
    EXPECT_EQ(user->Items, oldItems);
    EXPECT_EQ(user->Products->size(), 1u);
    // The rest still loads.
    EXPECT_TRUE(user->Maps->empty());
    // One error each for the cut-short tracks, the unenciphered packs, the bad item and the absent
    // products. The empty maps file is valid: it replaces the old list and logs nothing.
    EXPECT_EQ(errors.size(), 4u);
}

// Two tracks on the login scene, and the content host on the loopback.
class PreviewDownload : public frametest::FrameTest {
protected:
    // A status line that keeps every text it was given.
    class RecordingText : public engine::Text {
    public:
        void SetText(std::string value) override {
            // The text is copied here before the next line moves it away. In the other order a
            // moved-from string would be recorded.
            Seen.push_back(value);
            Text::SetText(std::move(value));
        }
        std::vector<std::string> Seen;
    };

    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        scene = Current<Tonvale::UI::SceneLogin2>();
        ASSERT_NE(scene, nullptr);
        // The recording text takes the place of the scene's own status line, so everything a
        // download writes there ends up in Seen.
        status =
            &engine::GameObject::CreateUI("RecordingStatus", &scene->GetGameObject())->AddComponent<RecordingText>();
        scene->TextStatus = status;
        // Asks for the connection to be closed after each reply, so a later request does not
        // depend on a kept-alive one.
        const tests::TextPairs close{{"Connection", "close"}};
        // WAV bytes are served under .ogg names. The download tests look at names and presence,
        // and compare content only for m2.bytes.
        server.On("GET", "/audfiles/p1.ogg", {200, tests::MonoWav16(800, 8000, 0), "audio/ogg", close});
        server.On("GET", "/audfiles/p2.ogg", {200, tests::MonoWav16(800, 8000, 0), "audio/ogg", close});
        const std::string png =
            platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value();
        server.On("GET", "/covfiles/c1.png", {200, png, "image/png", close});
        server.On("GET", "/covfiles/c2.png", {200, png, "image/png", close});
        server.On("GET", "/mapfiles/m1.bytes", {200, "chart one", "application/octet-stream", close});
        server.On("GET", "/mapfiles/m2.bytes", {200, "chart two", "application/octet-stream", close});
        // The current API address is passed back in, so only the content host moves to the
        // loopback server.
        Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
        user = std::make_shared<User>();
        user->Token = "token-1";
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 1, "audioPreviewFileName": "p1.ogg", "coverFileName": "c1.png"},
                {"pk": 2, "audioPreviewFileName": "p2.ogg", "coverFileName": "c2.png"}])",
            tests::nodes::Track);
        // Track 1 lists its mode 1 chart first. Code that took the first chart of a track would
        // ask for other.bytes, for which the server has no reply set up.
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
            R"([{"pk": 11, "TrackPk": 1, "mode": 1, "mapFileName": "other.bytes"},
                {"pk": 12, "TrackPk": 1, "mode": 0, "mapFileName": "m1.bytes"},
                {"pk": 21, "TrackPk": 2, "mode": 0, "mapFileName": "m2.bytes"}])",
            tests::nodes::Map);
        Tonvale::Global::SetUser(user);
    }

    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.Path);
        return paths;
    }
    // Puts a placeholder under a cache name. Its content is not a real preview, cover or chart, so
    // a test using it shows that presence alone makes the download skip a file.
    static void Store(const std::string& fileName) {
        ASSERT_TRUE(platform::Files::WriteAllText(Tonvale::Api::ApiDownloadCachedFile::CachePath(fileName), "stored"));
    }
    // Builds the expected status texts from step 1 to the given one. The total is fixed at 6,
    // which is two tracks with three files each.
    static std::vector<std::string> Steps(int last) {
        std::vector<std::string> steps;
        for (int i = 1; i <= last; ++i) steps.push_back("파일을 불러오는 중 " + std::to_string(i) + " / 6");
        return steps;
    }

    tests::LoopbackHttpServer server;
    Tonvale::UI::SceneLogin2* scene = nullptr;
    RecordingText* status = nullptr;
    std::shared_ptr<User> user;
};

TEST_F(PreviewDownload, FetchesTheMissingFilesOfEveryTrackAndCountsThreeATrack) {
    ASSERT_TRUE(frametest::RunToEnd(host, user->DownloadPreviews(scene->TextStatus)));
    // The order is part of the check: preview, cover and chart of the first track, then the same
    // for the second.
    EXPECT_EQ(RequestedPaths(),
              (std::vector<std::string>{"/audfiles/p1.ogg", "/covfiles/c1.png", "/mapfiles/m1.bytes",
                                        "/audfiles/p2.ogg", "/covfiles/c2.png", "/mapfiles/m2.bytes"}));
    EXPECT_EQ(status->Seen, Steps(6));
    for (const char* file : {"p1.ogg", "c1.png", "m1.bytes", "p2.ogg", "c2.png", "m2.bytes"})
        EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadCachedFile::CachePath(file))) << file;
    EXPECT_EQ(platform::Files::ReadAllText(Tonvale::Api::ApiDownloadCachedFile::CachePath("m2.bytes")).Value(),
              "chart two");
}

TEST_F(PreviewDownload, WithEveryFileStoredNothingIsSentAndEveryStepCounts) {
    // A stored chart can be found by track and mode: "1-0" is mode 0 of track 1, although that
    // chart's own pk is 12.
    for (const char* file : {"p1.ogg", "c1.png", "1-0", "p2.ogg", "c2.png", "2-0"}) Store(file);
    ASSERT_TRUE(frametest::RunToEnd(host, user->DownloadPreviews(scene->TextStatus)));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(status->Seen, Steps(6));
    EXPECT_EQ(User::ChartStoreName(12, 0), "12-0");
}

TEST_F(PreviewDownload, EachFileOfATrackIsCheckedOnItsOwn) {
    // A stored preview or cover does not stand for the other files of its track.
    Store("p1.ogg");
    Store("c2.png");
    // With these three stored, the cover and chart of track 1 and the preview of track 2 remain.
    // The three skipped files still advance the status, so it reaches 6 / 6.
    Store("2-0");
    ASSERT_TRUE(frametest::RunToEnd(host, user->DownloadPreviews(scene->TextStatus)));
    EXPECT_EQ(RequestedPaths(),
              (std::vector<std::string>{"/covfiles/c1.png", "/mapfiles/m1.bytes", "/audfiles/p2.ogg"}));
    EXPECT_EQ(status->Seen, Steps(6));
}

TEST_F(PreviewDownload, AFailedDownloadIsNotLookedAtAndTheNextRunTriesAgain) {
    // This replaces the reply set in SetUp for the same path, so the cover of track 1 now fails.
    server.On("GET", "/covfiles/c1.png", {404, "", "text/plain", {{"Connection", "close"}}});
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
        R"([{"pk": 21, "TrackPk": 2, "mode": 0, "mapFileName": "m2.bytes"}])", tests::nodes::Map);
    // The run must still reach its end. The failed cover does not stop it, as the requests for
    // track 2 that follow show.
    ASSERT_TRUE(frametest::RunToEnd(host, user->DownloadPreviews(scene->TextStatus)));
    // Track 1 has no chart of mode 0: nothing is fetched for it.
    EXPECT_EQ(RequestedPaths(), (std::vector<std::string>{"/audfiles/p1.ogg", "/covfiles/c1.png", "/audfiles/p2.ogg",
                                                          "/covfiles/c2.png", "/mapfiles/m2.bytes"}));
    // A failed reply must leave no file behind. An empty one would count as stored and the next
    // run would not ask for the cover again.
    EXPECT_FALSE(std::filesystem::exists(Tonvale::Api::ApiDownloadCachedFile::CachePath("c1.png")));
    // Cleared so that the list below holds the requests of the second run alone.
    server.ClearRequests();
    ASSERT_TRUE(frametest::RunToEnd(host, user->DownloadPreviews(scene->TextStatus)));
    // The charts stored under their own names are read from the cache; only the cover is asked again.
    EXPECT_EQ(RequestedPaths(), std::vector<std::string>{"/covfiles/c1.png"});
}

}  // namespace
