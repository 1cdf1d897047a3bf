/*
 * Checks PlayPoolingHelper's memory caches of covers and song previews, and its test for packs
 * with too few tracks. Loads fetch from a loopback server while the tests step the host until they
 * end; then the cache, the server's request list and the error lines are examined. Covers have a
 * second layer, the download cache on disk, which outlives ClearAllPool. Previews go on to the
 * scene manager's preview source. The track count needs no server, only the user and constants set
 * in Global.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Logger.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "net/downloads/ApiDownloadImageV2.h"
#include "fixtures/LoopbackHttpServer.h"
#include "frame/AsyncTestKit.h"
#include "frame/FrameTestKit.h"
#include "frame/data/PlayPoolingHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "support/WavFiles.h"
#include "support/ParsedJson.h"

namespace {

using Tonvale::PlayPoolingHelper;
using VodiVoza::UI::SceneManager;

constexpr int32_t kPreviewRate = 8000;

// Opened in binary mode so no byte is translated on the way. A file that can't be opened gives an
// empty string, not an error.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string SilentWav(uint32_t frames) { return tests::MonoWav16(frames, kPreviewRate, 0); }

Tonvale::Models::Track TrackWithPreview(const std::string& preview) {
    return Tonvale::Models::Track(tests::ParsedJson(tests::nodes::Track({{"audioPreviewFileName", preview}})));
}

// The game's frame and a content host on the loopback, with a signed-in user.
class PlayCaches : public frametest::FrameTest {
protected:
    void SetUp() override {
        // The base sets up first, because StartGame and the host used by the tests belong to it.
        FrameTest::SetUp();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        StartGame();
        const tests::TextPairs close{{"Connection", "close"}};
        // Serves a real picture from the content folder; its 4 by 4 pixels are the sizes the cover
        // test expects.
        server.On("GET", "/covfiles/cover.png", {200, FileBytes(tests::TestFolders::Content() + "/sprite/white.png"), "image/png", close});
        server.On("GET", "/covfiles/missing.png", {404, "", "text/plain", close});
        // Half a second of silence: 4000 frames at 8000 a second. The bytes are WAV although the
        // name and type say ogg.
        server.On("GET", "/audfiles/preview.ogg", {200, SilentWav(kPreviewRate / 2), "audio/ogg", close});
        server.On("GET", "/audfiles/missing.ogg", {404, "", "text/plain", close});
        // Sends what would go to the game's API host to the loopback server; without it the
        // requests would never be counted.
        Tonvale::ServerHosts::Set(Tonvale::ServerHosts::ApiBaseUrl(), server.BaseUrl());
        auto user = std::make_shared<Tonvale::User>();
        // A token is set so that a cover request could carry one; the cover test then shows that
        // it does not.
        user->Token = "token-1";
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        // The sink points into this fixture, so it goes before the rest is taken down.
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    // Counts requests whose path matches exactly. This is how the tests tell a cache hit from a
    // fetch, as a hit leaves the count unchanged.
    int RequestsFor(const std::string& path) const {
        int count = 0;
        for (const auto& request : server.Requests()) count += request.Path == path ? 1 : 0;
        return count;
    }
    std::shared_ptr<engine::AudioClip> PreviewClip() const { return SceneManager::singleton->AudioSourcePreview->Clip(); }

    tests::LoopbackHttpServer server;
    std::vector<std::string> errors;
};

TEST_F(PlayCaches, ACoverIsDownloadedOnceAndKeptUntilTheCacheIsCleared) {
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadCover("cover.png")));
    // The second load finds the cover in memory, so the server has still seen a single request.
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadCover("cover.png")));
    EXPECT_EQ(RequestsFor("/covfiles/cover.png"), 1);
    EXPECT_FALSE(server.Requests().front().HasHeader("Custom-UserToken"));
    EXPECT_TRUE(std::filesystem::exists(Tonvale::Api::ApiDownloadImageV2::CachePath("cover.png")));

    auto texture = PlayPoolingHelper::GetCoverTexture2D("cover.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    auto sprite = PlayPoolingHelper::GetCoverSprite("cover.png");
    ASSERT_TRUE(sprite);
    // The sprite is laid over the cached texture itself and not over a copy, covering all of it
    // with its pivot in the middle.
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->Rect(), (engine::Rect{0.0f, 0.0f, 4.0f, 4.0f}));
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_TRUE(errors.empty());

    PlayPoolingHelper::ClearAllPool();
    EXPECT_FALSE(PlayPoolingHelper::GetCoverTexture2D("cover.png"));
    // No error had been logged before the pool was cleared, so this one line comes from the lookup
    // that found nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"해당 이미지가 없습니다"});
    // The download cache still has it: the next load reads the copy.
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadCover("cover.png")));
    EXPECT_EQ(RequestsFor("/covfiles/cover.png"), 1);
    EXPECT_TRUE(PlayPoolingHelper::GetCoverTexture2D("cover.png"));
}

TEST_F(PlayCaches, AFailedCoverStoresNothing) {
    // A 404 does not break the load: it runs to its end and leaves the cache empty.
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadCover("missing.png")));
    EXPECT_TRUE(PlayPoolingHelper::GetDictionaryCover().empty());
    EXPECT_FALSE(PlayPoolingHelper::GetCoverSprite("missing.png"));
    // One line in all, although the load failed and the lookup came up empty too.
    EXPECT_EQ(errors, std::vector<std::string>{"해당 이미지가 없습니다"});
}

TEST_F(PlayCaches, ACachedPreviewPlaysAtOnceAndATooShortOneIsFetchedAgain) {
    // A reference to the live cache, so entries put in here are what the next load finds.
    auto& previews = PlayPoolingHelper::GetDictionaryPreviewAudio();
    // 8000 samples on one channel at 8000 a second make a clip of one second, long enough to be
    // played from the cache.
    auto longClip = engine::AudioClip::FromSamples(std::vector<float>(kPreviewRate, 0.0f), 1, kPreviewRate, "long");
    previews["preview.ogg"] = longClip;
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadAudioPreview(TrackWithPreview("preview.ogg"))));
    EXPECT_EQ(PreviewClip(), longClip);
    EXPECT_EQ(RequestsFor("/audfiles/preview.ogg"), 0);

    // 8 frames at 8000 per second: 0.001 s, which is no preview.
    previews["preview.ogg"] = engine::AudioClip::FromSamples(std::vector<float>(8, 0.0f), 1, kPreviewRate, "short");
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadAudioPreview(TrackWithPreview("preview.ogg"))));
    EXPECT_EQ(RequestsFor("/audfiles/preview.ogg"), 1);
    ASSERT_TRUE(PreviewClip());
    EXPECT_NEAR(PreviewClip()->Length(), 0.5f, 1e-3);
    // The fetched clip has taken the short one's place in the cache, and it is that same object
    // which plays.
    EXPECT_EQ(previews.at("preview.ogg"), PreviewClip());
    EXPECT_TRUE(SceneManager::IsPreviewPlaying());
}

TEST_F(PlayCaches, OfTwoOverlappingFetchesOnlyTheFirstStoresAndPlays) {
    bool firstDone = false;
    bool secondDone = false;
    // Both loads start before the host takes a step, so neither finds a cached clip and each sends
    // its own request.
    engine::Run(frametest::Flagging(PlayPoolingHelper::LoadAudioPreview(TrackWithPreview("preview.ogg")), &firstDone));
    engine::Run(frametest::Flagging(PlayPoolingHelper::LoadAudioPreview(TrackWithPreview("preview.ogg")), &secondDone));
    // Limited to 500 rounds, so a load that never ends fails the assertion below and does not hang
    // the run.
    for (int i = 0; i < 500 && !(firstDone && secondDone); ++i) {
        platform::HttpClient::Main().WaitForActivity(10);
        host.Step();
    }
    ASSERT_TRUE(firstDone && secondDone);
    EXPECT_EQ(RequestsFor("/audfiles/preview.ogg"), 2);
    auto& previews = PlayPoolingHelper::GetDictionaryPreviewAudio();
    ASSERT_EQ(previews.size(), 1u);
    // The clip kept and the clip playing must be one object; they would differ if one load stored
    // its clip and the other played its own.
    EXPECT_EQ(PreviewClip(), previews.at("preview.ogg"));
}

TEST_F(PlayCaches, AFailedPreviewIsLoggedAndPlaysNothing) {
    ASSERT_TRUE(frametest::RunToEnd(host, PlayPoolingHelper::LoadAudioPreview(TrackWithPreview("missing.ogg"))));
    EXPECT_FALSE(PreviewClip());
    EXPECT_TRUE(PlayPoolingHelper::GetDictionaryPreviewAudio().empty());
    EXPECT_EQ(errors, std::vector<std::string>{"해당 Preview 가 없습니다"});
}

// Whether a pack has too few of the user's tracks for the dark area.
TEST(DarkAreaTrackCount, FewerThanFourTracksOrAnUnknownPackLack) {
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    auto user = std::make_shared<Tonvale::User>();
    user->Packs = tests::nodes::Records<Tonvale::Models::Pack>(
        R"([{"pk": 1, "packItemKey": "pack.three"}, {"pk": 2, "packItemKey": "pack.four"}, {"pk": 3, "packItemKey": "pack.none"}])",
        tests::nodes::Pack);
    // Pack 1 gets three tracks, pack 2 four and pack 3 none, so the first two sit on either side
    // of the limit.
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 1, "PackPk": 1}, {"pk": 2, "PackPk": 1}, {"pk": 3, "PackPk": 1},
            {"pk": 4, "PackPk": 2}, {"pk": 5, "PackPk": 2}, {"pk": 6, "PackPk": 2}, {"pk": 7, "PackPk": 2}])",
        tests::nodes::Track);
    Tonvale::Global::SetUser(user);

    struct Case {
        const char* packItemKey;
        bool lacks;
    };
    // Keys are matched by case, so "PACK.FOUR" counts as unknown although "pack.four" has enough
    // tracks.
    const Case cases[] = {{"pack.three", true}, {"pack.four", false}, {"pack.none", true}, {"pack.unknown", true},
                          {"PACK.FOUR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packItemKey);
        EXPECT_EQ(PlayPoolingHelper::IsLackDarkAreaTrackCount(c.packItemKey), c.lacks);
    }
    // Only unknown packs are logged. "pack.none" is found and merely has no tracks, so it lacks
    // without an error.
    EXPECT_EQ(errors, (std::vector<std::string>{"팩이 없습니다 : pack.unknown", "팩이 없습니다 : PACK.FOUR"}));

    // The membership pack counts as lacking only while the server constants name none.
    EXPECT_TRUE(PlayPoolingHelper::IsLackDarkAreaTrackCount("pack.membership"));
    auto metaData = std::make_shared<Tonvale::MetaData>();
    Tonvale::Global::SetMetaData(metaData);
    // Constants that are present but name no membership pack change nothing; the answer turns only
    // once MembershipPack is set.
    EXPECT_TRUE(PlayPoolingHelper::IsLackDarkAreaTrackCount("pack.membership"));
    metaData->MembershipPack.emplace(tests::ParsedJson(tests::nodes::Pack({{"packItemKey", "pack.membership"}})));
    // No track of this user belongs to the membership pack, so the answer does not come from
    // counting.
    EXPECT_FALSE(PlayPoolingHelper::IsLackDarkAreaTrackCount("pack.membership"));
    // The sink refers to the local `errors`, so it must go before this function returns.
    engine::Logger::SetSink(nullptr);
}

}  // namespace
