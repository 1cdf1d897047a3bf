#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/TestHost.h"
#include "engine/render/Texture.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "net/downloads/ApiDownloadImages.h"
#include "net/downloads/ApiDownloadRawFiles.h"
#include "net/downloads/ApiDownloadText.h"
#include "net/downloads/ApiDownloadTrackMapBinary.h"
#include "net/downloads/ApiDownloadTrackMp3.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/data/CacheHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/Files.h"
#include "platform/net/HttpClient.h"
#include "support/RecordCollections.h"
#include "support/HostileMedia.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "tools/content/OggVorbisEncoder.h"
#include "tools/content/PngImage.h"

namespace {

using tests::LoopbackHttpServer;
using tests::ScriptedReply;
using Tonvale::Api::DownloadCacheFolder;

const tests::TextPairs kCloseConnection{{"Connection", "close"}};

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A mono Ogg Vorbis tone of the given length.
std::string OggOfSeconds(double seconds) {
    constexpr int32_t rate = 22050;
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * static_cast<float>(std::sin(i * 0.05));
    return AsText(Tonvale::Tools::EncodeOggVorbis(samples, 1, rate, 0.2f));
}

std::string PngOfSize(int32_t width, int32_t height) {
    return AsText(Tonvale::Tools::PngImage(width, height, {200, 10, 10, 255}).EncodePng());
}

std::string ReadText(const std::string& path) { return platform::Files::ReadAllText(path).Value(); }

void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::Files::WriteAllText(path, text));
}

class ContentDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ServerHosts::Set("http://127.0.0.1:9", server.BaseUrl());
        auto user = std::make_shared<Tonvale::User>();
        user->Token = "secret-token";
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override { Tonvale::ServerHosts::Reset(); }

    void Serve(const std::string& path, const std::string& body, int status = 200) {
        server.On("GET", path, {status, body, "application/octet-stream", kCloseConnection});
    }
    template <class Request>
    void Run(Request& request) {
        ASSERT_TRUE(frametest::RunToEnd(host, request.Send(), 2000));
        ASSERT_TRUE(request.IsDone());
        ASSERT_TRUE(request.Response);
    }

    engine::TestHost host;
    LoopbackHttpServer server;
};

// Audio: fetched once from the host and kept, then read from the cache without the network.
TEST_F(ContentDownloadTest, AudioIsFetchedOnceAndThenReadFromTheCache) {
    const std::string ogg = OggOfSeconds(1.5);
    Serve("/audfiles/song one.ogg", ogg);  // the server reads the percent-encoded path
    const std::string cached = Tonvale::Api::ApiDownloadTrackMp3::CachePath("song one.ogg");

    Tonvale::Api::ApiDownloadTrackMp3 first("song one.ogg", "secret-token");
    EXPECT_EQ(first.Timeout, 180);
    Run(first);
    EXPECT_EQ(first.Response->ResponseCode, 200);
    EXPECT_EQ(server.LastRequest().Path, "/audfiles/song one.ogg");
    ASSERT_TRUE(first.Audio);
    ASSERT_TRUE(first.IsSucceed());
    EXPECT_FALSE(first.IsCache);
    EXPECT_NEAR(first.Audio->Length(), 1.5f, 0.01f);
    EXPECT_EQ(ReadText(cached), ogg);  // the compressed file, never the decoded clip
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_FALSE(server.LastRequest().HasHeader("Custom-UserToken"));  // the token stays with the API host

    const auto written = std::filesystem::last_write_time(cached);
    Tonvale::Api::ApiDownloadTrackMp3 second("song one.ogg", "secret-token");
    Run(second);
    ASSERT_TRUE(second.IsSucceed());
    EXPECT_TRUE(second.IsCache);
    EXPECT_EQ(second.Url.rfind("file://", 0), 0u);
    EXPECT_NEAR(second.Audio->Length(), 1.5f, 0.01f);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(cached), written);
}

// What counts as success, and what is kept: 200 and 201 are kept, other statuses and undecodable
// bodies (among them a picture larger than a picture may be) are not, and a cached copy that does not decode is
// removed.
TEST_F(ContentDownloadTest, StatusesAndBodiesDecideWhatIsKept) {
    const std::string png = PngOfSize(4, 3);
    Serve("/covfiles/ok.png", png, 200);
    Serve("/covfiles/created.png", png, 201);
    Serve("/covfiles/gone.png", png, 404);
    Serve("/covfiles/garbled.png", "not a picture", 200);
    Serve("/covfiles/huge.png", tests::media::PngOfSize(60000, 60000), 200);
    WriteText(Tonvale::Api::ApiDownloadImageV2::CachePath("broken.png"), "damaged");
    Serve("/covfiles/broken.png", png, 200);

    struct Case {
        const char* name;
        bool succeeds;
        bool keptAfterwards;
    };
    const Case cases[] = {{"ok.png", true, true},        {"created.png", true, true}, {"gone.png", false, false},
                          {"garbled.png", false, false}, {"huge.png", false, false},   {"broken.png", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tonvale::Api::ApiDownloadImageV2 request(c.name, "secret-token");
        Run(request);
        EXPECT_EQ(request.IsSucceed(), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(request.Texture->Width(), 4);
        }
        if (!c.succeeds) {
            EXPECT_EQ(request.Texture != nullptr && request.Response->IsSucceed, false);
        }
        EXPECT_EQ(std::filesystem::exists(Tonvale::Api::ApiDownloadImageV2::CachePath(c.name)), c.keptAfterwards);
    }
    // The damaged copy was read, not fetched; the next request fetches it again.
    Tonvale::Api::ApiDownloadImageV2 again("broken.png", "secret-token");
    Run(again);
    EXPECT_TRUE(again.IsSucceed());
    EXPECT_FALSE(again.IsCache);
}

// A text file is fetched every time and rewrites its copy every time.
TEST_F(ContentDownloadTest, TextIsFetchedEachTimeAndRewritesItsCopy) {
    server.OnSequence("GET", "/asset/text/patch.csv",
                      {{200, "key,en\na,one\n", "text/csv", kCloseConnection}, {200, "key,en\na,two\n", "text/csv", kCloseConnection}});
    const std::string cached = Tonvale::Api::ApiDownloadText::CachePath("patch.csv");
    WriteText(cached, "old copy");
    for (const char* expected : {"key,en\na,one\n", "key,en\na,two\n"}) {
        Tonvale::Api::ApiDownloadText request("patch.csv");
        EXPECT_EQ(request.Timeout, 30);
        Run(request);
        ASSERT_TRUE(request.IsSucceed());
        EXPECT_FALSE(request.IsCache);
        EXPECT_EQ(AsText(request.ByteData), expected);
        EXPECT_EQ(ReadText(cached), expected);
    }
    EXPECT_EQ(server.RequestCount(), 2u);
}

// Event banners and notices live in the temporary folder: read from there until the system clears it.
TEST_F(ContentDownloadTest, BannersUseTheTemporaryFolderAndComeBackAfterItIsCleared) {
    Serve("/eventbanner/banner.png", PngOfSize(2, 2));
    Serve("/notice/notice.png", PngOfSize(3, 3));
    const std::string banner = Tonvale::Api::ApiDownloadCachedFile::CachePath(DownloadCacheFolder::TEMPORARY, "banner.png");
    {
        Tonvale::Api::ApiDownloadEventBannerCacheImage request("banner.png", "secret-token");
        Run(request);
        EXPECT_TRUE(request.IsSucceed());
        EXPECT_FALSE(request.IsCache);
        EXPECT_TRUE(std::filesystem::exists(banner));
        EXPECT_FALSE(std::filesystem::exists(Tonvale::Api::ApiDownloadCachedFile::CachePath("banner.png")));
    }
    {
        Tonvale::Api::ApiDownloadEventBannerCacheImage request("banner.png", "secret-token");
        Run(request);
        EXPECT_TRUE(request.IsSucceed());
        EXPECT_TRUE(request.IsCache);
    }
    EXPECT_EQ(server.RequestCount(), 1u);
    std::filesystem::remove(banner);
    {
        Tonvale::Api::ApiDownloadEventBannerCacheImage request("banner.png", "secret-token");
        Run(request);
        EXPECT_TRUE(request.IsSucceed());
        EXPECT_FALSE(request.IsCache);
    }
    EXPECT_EQ(server.RequestCount(), 2u);
    Tonvale::Api::ApiDownloadNoticeCacheImage notice("notice.png", "secret-token");
    Run(notice);
    EXPECT_TRUE(notice.IsSucceed());
    EXPECT_TRUE(std::filesystem::exists(
        Tonvale::Api::ApiDownloadCachedFile::CachePath(DownloadCacheFolder::TEMPORARY, "notice.png")));
}

// Each member's folder, first timeout and cache rules, with the host's reply the same picture.
TEST_F(ContentDownloadTest, TheImageMembersUseTheirFolders) {
    const std::string png = PngOfSize(2, 5);
    for (const char* path : {"/iconfiles/p.png", "/asset/sprite/p.png", "/illustfiles/p.png", "/elsewhere/p.png"})
        Serve(path, png);
    {
        Tonvale::Api::ApiDownloadIcon icon("p.png", "secret-token");
        Run(icon);
        EXPECT_TRUE(icon.IsSucceed());
        EXPECT_EQ(server.LastRequest().Path, "/iconfiles/p.png");
    }
    std::filesystem::remove(Tonvale::Api::ApiDownloadCachedFile::CachePath("p.png"));
    {
        Tonvale::Api::ApiDownloadAssetImage sprite("p.png", "secret-token");
        Run(sprite);
        EXPECT_TRUE(sprite.IsSucceed());
        EXPECT_EQ(server.LastRequest().Path, "/asset/sprite/p.png");
    }
    // An illustration never reads the cache that the sprite just wrote.
    Tonvale::Api::ApiDownloadIllust illust("p.png", "secret-token");
    Run(illust);
    EXPECT_TRUE(illust.IsSucceed());
    EXPECT_FALSE(illust.IsCache);
    EXPECT_EQ(server.LastRequest().Path, "/illustfiles/p.png");
    // A whole URL: no cache on either side.
    Tonvale::Api::ApiDownloadImage whole(server.Url("/elsewhere/p.png"));
    EXPECT_EQ(whole.Timeout, 30);
    Run(whole);
    EXPECT_TRUE(whole.IsSucceed());
    EXPECT_EQ(server.RequestCount(), 4u);
}

// An empty name asks for the folder itself and writes nothing; a name that is no single file name,
// and a chart the user does not have, ask for nothing and end failed.
TEST_F(ContentDownloadTest, EmptyRefusedAndMissingNames) {
    Serve("/iconfiles/", PngOfSize(1, 1));
    const auto persistentFiles = [] {
        const std::filesystem::path folder = platform::Files::FolderPath(platform::DataFolder::Persistent);
        return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    // The settings store and its safe copy, which a request's device identifier makes, live in the same folder.
    (void)Tonvale::UserConfigs::Language.Value();
    (void)engine::Preferences::DeviceIdentifier();
    engine::Preferences::Flush();
    const auto before = persistentFiles();
    Tonvale::Api::ApiDownloadIcon empty("", "secret-token");
    Run(empty);
    EXPECT_TRUE(empty.IsSucceed());
    EXPECT_EQ(server.LastRequest().Path, "/iconfiles/");
    EXPECT_EQ(persistentFiles(), before);
    server.ClearRequests();

    Tonvale::Api::ApiDownloadTrackMp3 escape("../secret.ogg", "secret-token");
    Run(escape);
    EXPECT_FALSE(escape.IsSucceed());
    EXPECT_FALSE(escape.Response->IsSucceed);

    Tonvale::Api::ApiDownloadTrackMapBinary noChart(77, 2, "secret-token");
    Run(noChart);
    EXPECT_FALSE(noChart.IsSucceed());
    EXPECT_FALSE(noChart.Response->IsSucceed);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// The chart is the user's chart of that track and mode, fetched into the cache like the audio.
TEST_F(ContentDownloadTest, TheChartIsTheUsersChartOfTrackAndMode) {
    auto user = Tonvale::Global::User();
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(
        R"([{"pk": 1, "TrackPk": 5, "mode": 1, "mapFileName": "five_one.bytes"},
            {"pk": 2, "TrackPk": 5, "mode": 2, "mapFileName": "five_two.bytes"}])",
        tests::nodes::Map);
    Serve("/mapfiles/five_two.bytes", std::string("\x01\x02\x03", 3), 201);
    Tonvale::Api::ApiDownloadTrackMapBinary chart(5, 2, "secret-token");
    EXPECT_EQ(chart.Timeout, 30);
    Run(chart);
    ASSERT_TRUE(chart.IsSucceed());
    EXPECT_EQ(chart.Data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadText(Tonvale::Api::ApiDownloadTrackMapBinary::CachePath("five_two.bytes")), std::string("\x01\x02\x03", 3));
}

// Every attempt repeats the cache test: a file that arrives in the cache while the first attempt times
// out is read by the second.
TEST_F(ContentDownloadTest, EachAttemptRepeatsTheCacheTest) {
    ScriptedReply slow{200, OggOfSeconds(0.5), "audio/ogg", kCloseConnection};
    slow.DelaySeconds = 3.0;
    server.On("GET", "/audfiles/late.ogg", slow);
    Tonvale::Api::ApiDownloadTrackMp3 request("late.ogg", "secret-token");
    request.Timeout = 1;
    bool done = false;
    engine::Run(frametest::Flagging(request.Send(), &done));
    for (int i = 0; i < 2000 && server.RequestCount() == 0; ++i) {
        platform::HttpClient::Main().WaitForActivity(10);
        host.Step();
    }
    ASSERT_EQ(server.RequestCount(), 1u);
    WriteText(Tonvale::Api::ApiDownloadTrackMp3::CachePath("late.ogg"), OggOfSeconds(0.25));
    for (int i = 0; i < 4000 && !done; ++i) {
        platform::HttpClient::Main().WaitForActivity(10);
        host.Step();
    }
    ASSERT_TRUE(done);
    ASSERT_TRUE(request.IsSucceed());
    EXPECT_TRUE(request.IsCache);
    EXPECT_NEAR(request.Audio->Length(), 0.25f, 0.01f);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// The chart copy goes into the app's own assets folder under its second name.
TEST_F(ContentDownloadTest, TheChartCopyIsWrittenUnderItsSecondName) {
    Serve("/mapfiles/source.bytes", "chart");
    // The app's own assets folder of this test, never the repository's content folder.
    const std::filesystem::path assets = std::filesystem::path(tests::TestFolders::Root()) / "assets";
    std::filesystem::create_directories(assets);
    engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), assets.string());
    Tonvale::Api::ApiDownloadTmp copy("source.bytes", "copy.bytes", "secret-token");
    Run(copy);
    ASSERT_TRUE(copy.IsSucceed());
    EXPECT_EQ(ReadText((assets / "copy.bytes").string()), "chart");
    EXPECT_FALSE(std::filesystem::exists(Tonvale::Api::ApiDownloadCachedFile::CachePath("source.bytes")));
}

}  // namespace
