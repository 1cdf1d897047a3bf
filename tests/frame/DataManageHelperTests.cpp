/*
 * Checks the encrypted local store: the text cipher, the user token record kept in UserConfigs,
 * and data files served from a packaged folder or the persistent one. The token test reads the
 * stored string back through Decrypt, so it pins the exact JSON as well as what the getter
 * returns. The file tests write encrypted text into folders of their own and let LoadData choose
 * between the copies.
 */
#include "frame/DataManageHelper.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Logger.h"
#include "frame/UserConfigs.h"
#include "platform/Files.h"
#include "support/TestFolders.h"

namespace Tonvale::Helper {
namespace {

TEST(DataManageHelper, LocalCipherRoundTripsAndIsDeterministic) {
    const std::string empty = DataManageHelper::Encrypt("");
    // Empty text still fills a 16-byte block, which Base64 writes as 24 characters.
    EXPECT_EQ(empty.size(), 24u);  // one block of padding
    EXPECT_EQ(DataManageHelper::Decrypt(empty), "");
    const std::string text = "{\"a\":\"한국어 text\"}";
    EXPECT_EQ(DataManageHelper::Encrypt(text), DataManageHelper::Encrypt(text));
    EXPECT_EQ(DataManageHelper::Decrypt(DataManageHelper::Encrypt(text)), text);

    // Three ways to be unreadable: characters outside Base64, Base64 of 3 bytes that cannot fill a
    // block, and Base64 of a whole 16-byte block that Encrypt did not make.
    for (const char* bad : {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DataManageHelper::Decrypt(bad), LocalDataError);
    }
}

TEST(DataManageHelper, TokenRecordKeepsTextAndNull) {
    DataManageHelper::SaveUserToken(std::string("token-1"));
    EXPECT_EQ(DataManageHelper::Decrypt(UserConfigs::AccountTokenData.Value()), R"({"UserToken":"token-1"})");
    EXPECT_EQ(DataManageHelper::GetUserToken(), "token-1");

    DataManageHelper::SaveUserToken(std::nullopt);
    EXPECT_EQ(DataManageHelper::Decrypt(UserConfigs::AccountTokenData.Value()), R"({"UserToken":null})");
    EXPECT_EQ(DataManageHelper::GetUserToken(), std::nullopt);

    // This decrypts and parses well but is an array, not an object, so the getter throws instead
    // of reporting a null token.
    UserConfigs::AccountTokenData.SetValue(DataManageHelper::Encrypt("[1]"));
    EXPECT_THROW(DataManageHelper::GetUserToken(), LocalDataError);
}

// The packaged data of each test lives in its own folder beside the persistent one.
class OfflineDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        packaged = tests::TestFolders::Root() + "/packaged";
        engine::Application::SetDataFolders(tests::TestFolders::Persistent(), tests::TestFolders::Cache(), packaged);
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }

    // Returns void because ASSERT_TRUE leaves its function with a bare return.
    static void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::Files::WriteAllText(path, text));
    }

    std::string packaged;
    std::vector<std::string> logLines;
};

TEST_F(OfflineDataFile, PackagedCopyReplacesThePersistentOne) {
    Write(DataManageHelper::GetPersistantPath("tracks.json"), DataManageHelper::Encrypt("old"));
    Write(packaged + "/tracks.json", DataManageHelper::Encrypt("new"));
    EXPECT_EQ(DataManageHelper::LoadData("tracks.json"), "new");
    // The packaged copy overwrites the old one in its encrypted form. Comparing with a fresh
    // Encrypt works because the cipher is deterministic.
    EXPECT_EQ(platform::Files::ReadAllText(DataManageHelper::GetPersistantPath("tracks.json")).Value(),
              DataManageHelper::Encrypt("new"));
}

TEST_F(OfflineDataFile, PersistentCopyServesWhenThePackageLacksTheFile) {
    Write(DataManageHelper::GetPersistantPath("maps.json"), DataManageHelper::Encrypt("kept"));
    EXPECT_EQ(DataManageHelper::LoadData("maps.json"), "kept");
    EXPECT_EQ(logLines.size(), 1u);  // the failed fetch, as a warning
}

TEST_F(OfflineDataFile, FailsWithoutAnyCopyOrWithABadOne) {
    EXPECT_THROW(DataManageHelper::LoadData("packs.json"), LocalDataError);
    // Here a file is found, but its text was never encrypted.
    Write(packaged + "/items.json", "plain text");
    EXPECT_THROW(DataManageHelper::LoadData("items.json"), LocalDataError);
    EXPECT_THROW(DataManageHelper::LoadData("../items.json"), LocalDataError);
}

}  // namespace
}  // namespace Tonvale::Helper
