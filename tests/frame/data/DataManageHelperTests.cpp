/*
 * Checks the game's local storage: the cipher for saved data, the token record, and files spread
 * over packaged, persistent and cache folders. LoadData prefers the packaged copy, stores it in
 * the persistent folder still encrypted, and falls back on the persistent copy when the package
 * has none. The OfflineDataFile fixture points the application at test folders and gathers log
 * lines, and the later sections build on it. The last test derives the files to copy from the
 * user's packs, tracks and maps.
 */
#include "frame/data/DataManageHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "frame/settings/UserConfigs.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/crypto/AesCipher.h"
#include "support/TestFolders.h"

namespace Tonvale::Helper {
namespace {

TEST(DataManageHelper, LocalCipherRoundTripsAndIsDeterministic) {
    const std::string empty = DataManageHelper::Encrypt("");
    // 16 bytes make six Base64 groups of four characters, hence 24.
    EXPECT_EQ(empty.size(), 24u);  // one block of padding
    EXPECT_EQ(DataManageHelper::Decrypt(empty), "");
    const std::string text = "{\"a\":\"한국어 text\"}";
    // Equal text gives equal cipher text, since no IV varies it. The file tests below rely on this
    // when they compare a stored file with a fresh Encrypt.
    EXPECT_EQ(DataManageHelper::Encrypt(text), DataManageHelper::Encrypt(text));
    EXPECT_EQ(DataManageHelper::Decrypt(DataManageHelper::Encrypt(text)), text);

    // Each text fails at a different point: the first is not Base64, the second decodes to fewer
    // bytes than a block, and the third has the length of one whole block, so it gets as far as
    // the cipher.
    for (const char* bad : {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DataManageHelper::Decrypt(bad), LocalDataError);
    }
}

// The cipher object of the local cipher: a 16-byte key, ECB, no IV; it is what Encrypt and Decrypt use.
TEST(DataManageHelper, CipherObjectIsTheLocalCipher) {
    const platform::AesCipher cipher = DataManageHelper::CreateRijndaelManaged();
    EXPECT_EQ(cipher.Mode, platform::CipherMode::ECB);
    EXPECT_TRUE(cipher.IV.empty());
    EXPECT_EQ(cipher.Key.size(), 16u);
    const std::string text = "{\"UserToken\":\"t\"}";
    // Repeats by hand what Encrypt does, cipher first and Base64 second, so the two can't drift
    // apart unnoticed.
    EXPECT_EQ(platform::Base64::Encode(cipher.Encrypt(platform::AsBytes(text)).Value()), DataManageHelper::Encrypt(text));
    EXPECT_EQ(platform::ToString(cipher.Decrypt(platform::Base64::Decode(DataManageHelper::Encrypt(text)).Value()).Value()), text);
}

TEST(DataManageHelper, TokenRecordKeepsTextAndNull) {
    DataManageHelper::SaveUserToken(std::string("token-1"));
    EXPECT_EQ(DataManageHelper::Decrypt(UserConfigs::AccountTokenData.Value()), R"({"UserToken":"token-1"})");
    EXPECT_EQ(DataManageHelper::GetUserToken(), "token-1");

    // No token is written as a JSON null and reads back as nullopt, which stays distinct from an
    // empty token.
    DataManageHelper::SaveUserToken(std::nullopt);
    EXPECT_EQ(DataManageHelper::Decrypt(UserConfigs::AccountTokenData.Value()), R"({"UserToken":null})");
    EXPECT_EQ(DataManageHelper::GetUserToken(), std::nullopt);

    // This decrypts well and is valid JSON, but an array and not a record, so the error comes from
    // the shape of the content.
    UserConfigs::AccountTokenData.SetValue(DataManageHelper::Encrypt("[1]"));
    EXPECT_THROW(DataManageHelper::GetUserToken(), LocalDataError);
}

// The packaged data of each test lives in its own folder beside the persistent one.
class OfflineDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        packaged = tests::TestFolders::Root() + "/packaged";
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), packaged);
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            // Trace lines are dropped, so ordinary chatter can't upset the tests that count lines
            // or look at the last one.
            if (level != engine::LogLevel::Trace) logLines.emplace_back(line);
        });
    }

    // A fatal assertion leaves only this helper and not the calling test, which then runs on with
    // the failure recorded.
    static void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::Files::WriteAllText(path, text));
    }

    std::string packaged;
    std::vector<std::string> logLines;  // warnings and errors
};

TEST_F(OfflineDataFile, PackagedCopyReplacesThePersistentOne) {
    // The two copies hold different text, so the result shows which one was read.
    Write(DataManageHelper::GetPersistantPath("tracks.json"), DataManageHelper::Encrypt("old"));
    Write(packaged + "/tracks.json", DataManageHelper::Encrypt("new"));
    EXPECT_EQ(DataManageHelper::LoadData("tracks.json"), "new");
    // The persistent file is compared in its encrypted form: the packaged bytes are stored as they
    // came, not as decrypted text.
    EXPECT_EQ(platform::Files::ReadAllText(DataManageHelper::GetPersistantPath("tracks.json")).Value(),
              DataManageHelper::Encrypt("new"));
}

TEST_F(OfflineDataFile, PersistentCopyServesWhenThePackageLacksTheFile) {
    Write(DataManageHelper::GetPersistantPath("maps.json"), DataManageHelper::Encrypt("kept"));
    EXPECT_EQ(DataManageHelper::LoadData("maps.json"), "kept");
    EXPECT_EQ(logLines.size(), 1u);  // the failed fetch, as a warning
}

TEST_F(OfflineDataFile, FailsWithoutAnyCopyOrWithABadOne) {
    // Three failures end in the same error: no copy in either folder, a packaged copy that does
    // not decrypt, and a name that climbs out of its folder.
    EXPECT_THROW(DataManageHelper::LoadData("packs.json"), LocalDataError);
    Write(packaged + "/items.json", "plain text");
    EXPECT_THROW(DataManageHelper::LoadData("items.json"), LocalDataError);
    EXPECT_THROW(DataManageHelper::LoadData("../items.json"), LocalDataError);
}

}  // namespace
}  // namespace Tonvale::Helper

#include "engine/core/Task.h"
#include "frame/data/CacheHelper.h"
#include "frame/data/Hash.h"

namespace Tonvale::Helper {
namespace {

TEST_F(OfflineDataFile, CachePathsExistOnlyOnceSaved) {
    std::string path;
    // The path is filled in even when the file is absent; only the return value tells whether it
    // exists.
    EXPECT_FALSE(CacheHelper::GetPersistentPath("cover_1.png", false, path));
    EXPECT_EQ(path, tests::TestFolders::Persistent() + "/cover_1.png");
    ASSERT_TRUE(CacheHelper::SaveCache("cover_1.png", platform::AsBytes("png")));
    EXPECT_TRUE(CacheHelper::GetPersistentPath("cover_1.png", true, path));

    EXPECT_FALSE(CacheHelper::GetCachePath("audio.ogg", false, path));
    EXPECT_EQ(path, tests::TestFolders::Cache() + "/audio.ogg");
    EXPECT_EQ(CacheHelper::GetStreamingAssetPath("x.json"), packaged + "/x.json");

    // The first argument becomes a folder and the second a file name that gains ".png", so "icons"
    // and "star" end up as icons/star.png.
    ASSERT_TRUE(CacheHelper::SaveCacheTemp("icons", "star", platform::AsBytes("p")));
    EXPECT_TRUE(platform::Files::Exists(tests::TestFolders::Persistent() + "/icons/star.png"));

    // The general cache keeps a URL under its hash.
    const std::string url = "https://content.example/track/1.ogg?v=2";
    EXPECT_FALSE(DataManageHelper::GetCachePath(url, false, path));
    EXPECT_EQ(path, tests::TestFolders::Cache() + "/" + Hash::GetHash(url));
    ASSERT_TRUE(DataManageHelper::SaveCache(url, platform::AsBytes("ogg")));
    EXPECT_TRUE(DataManageHelper::GetCachePath(url, false, path));
}

TEST_F(OfflineDataFile, NamesThatAreNotOneFileNameAreRefused) {
    // Covers a parent folder, a subfolder, the empty name, the parent folder alone, an absolute
    // path and a backslash.
    for (const char* name : {"../preferences.db", "a/b.png", "", "..", "/etc/passwd", "a\\b"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the log check at the end of the loop speaks of this name
        // alone.
        logLines.clear();
        // Given a value beforehand to show that a refusal empties the path and does not just leave
        // it as it was.
        std::string path = "before";
        EXPECT_FALSE(CacheHelper::GetPersistentPath(name, false, path));
        EXPECT_EQ(path, "");
        EXPECT_FALSE(CacheHelper::SaveCache(name, platform::AsBytes("x")));
        EXPECT_FALSE(CacheHelper::SavePersistantData(name, "x"));
        EXPECT_FALSE(logLines.empty());
    }
    // Both parts are checked: a good key does not excuse a bad folder, nor the reverse.
    EXPECT_FALSE(CacheHelper::SaveCacheTemp("..", "key", platform::AsBytes("x")));
    EXPECT_FALSE(CacheHelper::SaveCacheTemp("part", "../key", platform::AsBytes("x")));
}

TEST_F(OfflineDataFile, PackagedFilesMoveToThePersistentFolder) {
    Write(packaged + "/chart_1.bytes", "chart");
    engine::TaskHandle moved = engine::Run(DataManageHelper::MoveFileStreamingToPersistent("chart_1.bytes"));
    // Done straight after Run, without a step of the host in between.
    EXPECT_TRUE(moved.IsDone());
    EXPECT_EQ(platform::Files::ReadAllText(tests::TestFolders::Persistent() + "/chart_1.bytes").Value(), "chart");

    logLines.clear();
    EXPECT_TRUE(engine::Run(DataManageHelper::MoveFileStreamingToPersistent("missing.bytes")).IsDone());
    // Has to be fatal, because back() on an empty vector in the next check would be undefined.
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find(" : missing.bytes"), std::string::npos);
    // An empty name ends the task as well, and raises nothing.
    EXPECT_TRUE(engine::Run(DataManageHelper::MoveFileStreamingToPersistent("")).IsDone());
}

}  // namespace
}  // namespace Tonvale::Helper

#include <nlohmann/json.hpp>

#include "frame/util/Global.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordNodes.h"
#include "support/ParsedJson.h"

namespace Tonvale::Helper {
namespace {

// Builds the shared, read-only collection that User holds. Each node is parsed and made into a
// record in the order given.
template <class T>
Collection<T> Of(std::initializer_list<nlohmann::json> nodes) {
    std::vector<T> records;
    for (const auto& node : nodes) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

TEST_F(OfflineDataFile, TheExhibitionCopiesTheMediaOfReleasedTracksOfReleasedPacks) {
    using tests::nodes::Map;
    using tests::nodes::Pack;
    using tests::nodes::Track;
    auto user = std::make_shared<User>();
    // Pack 1 is released (state 1) and pack 2 is not (state 0).
    user->Packs = Of<Models::Pack>({Pack({{"pk", 1}, {"state", 1}}), Pack({{"pk", 2}, {"state", 0}})});
    // File names follow from the id, so track 10 has a10.ogg, p10.ogg and c10.png.
    const auto media = [](int id, int pack, int state) {
        const std::string n = std::to_string(id);
        return Track({{"pk", id}, {"PackPk", pack}, {"state", state}, {"audioFileName", "a" + n + ".ogg"},
                      {"audioPreviewFileName", "p" + n + ".ogg"}, {"coverFileName", "c" + n + ".png"}});
    };
    // Only track 10 qualifies. Track 11 is released but belongs to the unreleased pack 2; track 12
    // belongs to the released pack 1 but is not released itself.
    user->Tracks = Of<Models::Track>({media(10, 1, 1), media(11, 2, 1), media(12, 1, 0)});
    // Two maps of one track in different modes: both files must be copied, whatever the mode.
    user->Maps = Of<Models::Map>({Map({{"pk", 100}, {"TrackPk", 10}, {"mode", 0}, {"mapFileName", "m100.bytes"}}),
                                  Map({{"pk", 107}, {"TrackPk", 10}, {"mode", 7}, {"mapFileName", "m107.bytes"}})});
    // Must come before the moves, which take no arguments and find the tracks through the global
    // user.
    Global::SetUser(user);
    // The audio of tracks 11 and 12 is packaged too, so its absence at the end shows that it was
    // passed over, not that there was nothing to copy.
    for (const char* file : {"a10.ogg", "p10.ogg", "c10.png", "m100.bytes", "m107.bytes", "a11.ogg", "a12.ogg"})
        Write(packaged + "/" + file, std::string("packaged ") + file);
    // A file already in the persistent folder is kept, unlike in LoadData, where the packaged copy
    // replaces it.
    Write(DataManageHelper::GetPersistantPath("c10.png"), "already here");

    // Run before the exhibition move, while a10.ogg is still absent; afterwards the check below
    // would prove nothing.
    EXPECT_TRUE(engine::Run(DataManageHelper::MoveFiles()).IsDone());  // the store build copies nothing
    EXPECT_FALSE(platform::Files::Exists(DataManageHelper::GetPersistantPath("a10.ogg")));

    EXPECT_TRUE(engine::Run(DataManageHelper::MoveExhibitionFiles()).IsDone());
    for (const char* file : {"a10.ogg", "p10.ogg", "m100.bytes", "m107.bytes"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(platform::Files::ReadAllText(DataManageHelper::GetPersistantPath(file)).Value(), std::string("packaged ") + file);
    }
    EXPECT_EQ(platform::Files::ReadAllText(DataManageHelper::GetPersistantPath("c10.png")).Value(), "already here");
    EXPECT_FALSE(platform::Files::Exists(DataManageHelper::GetPersistantPath("a11.ogg")));  // pack not released
    EXPECT_FALSE(platform::Files::Exists(DataManageHelper::GetPersistantPath("a12.ogg")));  // track not released
}

}  // namespace
}  // namespace Tonvale::Helper
