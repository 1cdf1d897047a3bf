#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "platform/Files.h"
#include "support/TestFolders.h"

namespace {

using platform::DataFolder;
namespace Files = platform::Files;

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, PathGuardAcceptsOnlyOneFileNameComponent) {
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"metaData.json", true},
        {"D41D8CD98F00B204E9800998ECF8427E", true},
        {"track 01 (final).ogg", true},
        {"..hidden", true},
        {"a..b", true},
        {"한글.txt", true},
        {std::string(255, 'x'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"../secret", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"..\\..\\x", false},
        {std::string("a\0b", 3), false},
        {"line\nbreak", false},
        {"tab\tname", false},
        {std::string(256, 'x'), false},
        {"bad\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = Files::PathIn(DataFolder::Persistent, c.name);
        EXPECT_EQ(path.IsOk(), c.accepted) << path.ErrorMessage();
        if (path) {
            EXPECT_EQ(path.Value(), tests::TestFolders::Persistent() + "/" + c.name);
        }
    }
    EXPECT_EQ(Files::PathIn(DataFolder::TemporaryCache, {"part", "key.png"}).Value(), tests::TestFolders::Cache() + "/part/key.png");
    EXPECT_FALSE(Files::PathIn(DataFolder::TemporaryCache, {"part", ".."}));
    EXPECT_FALSE(Files::PathIn(DataFolder::TemporaryCache, std::initializer_list<std::string_view>{}));
}

TEST(Files, WriteReplacesWholeAndLeavesNoTemporaryFile) {
    std::string path = Files::PathIn(DataFolder::Persistent, "token.json").Value();
    EXPECT_FALSE(Files::Exists(path));
    ASSERT_TRUE(Files::WriteAllText(path, "first version, rather long"));
    ASSERT_TRUE(Files::WriteAllText(path, "second"));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path).Value(), "second");
    EXPECT_EQ(FolderEntries(tests::TestFolders::Persistent()), std::vector<std::string>{"token.json"});
}

TEST(Files, FailedWriteLeavesTheTargetAndNoTemporaryFile) {
    std::string path = Files::PathIn(DataFolder::Persistent, "kept.txt").Value();
    ASSERT_TRUE(Files::WriteAllText(path, "old"));
    // A folder in the target's place makes the final rename fail after the temporary file was written.
    std::string blocked = tests::TestFolders::Persistent() + "/blocked";
    std::filesystem::create_directories(blocked + "/inner");
    EXPECT_FALSE(Files::WriteAllText(blocked, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inner"));
    EXPECT_EQ(Files::ReadAllText(path).Value(), "old");
    EXPECT_EQ(FolderEntries(tests::TestFolders::Persistent()), (std::vector<std::string>{"blocked", "kept.txt"}));
}

TEST(Files, CreatesMissingFoldersAndRoundTripsBytes) {
    std::string path = Files::PathIn(DataFolder::Persistent, {"cards", "a.png"}).Value();
    platform::Bytes bytes{0, 1, 2, 0xFF, 0};
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
    EXPECT_EQ(Files::ReadAllBytes(path).Value(), bytes);
    ASSERT_TRUE(Files::WriteAllBytes(path, platform::Bytes{}));
    EXPECT_TRUE(Files::ReadAllBytes(path).Value().empty());
}

engine::Task<void> WriteOffFrame(std::string path, platform::Bytes bytes, std::optional<platform::Status>* result) {
    auto status = co_await Files::WriteAllBytesOffFrame(std::move(path), std::move(bytes));
    *result = std::move(status);
}

// Off the frame a write ends as WriteAllBytes does: the whole file in place, or its error and the old file.
TEST(Files, WriteOffTheFrameEndsOnceTheFileIsInPlace) {
    engine::TestHost host;
    Files::SetWritesOnTheFrame(false);
    const std::string folder = tests::TestFolders::Persistent();
    const std::string path = Files::PathIn(DataFolder::Persistent, "song.ogg").Value();
    ASSERT_TRUE(Files::WriteAllText(path, "old"));
    std::filesystem::create_directories(folder + "/blocked/inner");
    struct Case {
        const char* what;
        std::string target;
        bool written;
    };
    const Case cases[] = {{"a file replaced", path, true}, {"a folder in the way", folder + "/blocked", false}};
    const platform::Bytes bytes(3 << 20, 0x5A);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<platform::Status> result;
        engine::Run(WriteOffFrame(c.target, bytes, &result));
        ASSERT_TRUE(host.StepUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->IsOk(), c.written);
        if (c.written) {
            EXPECT_EQ(Files::ReadAllBytes(path).Value(), bytes);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/blocked/inner"));
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"blocked", "song.ogg"}));
    Files::SetWritesOnTheFrame(true);
}

TEST(Files, TextWithOrWithoutBom) {
    std::string with = Files::PathIn(DataFolder::Persistent, "with.csv").Value();
    std::string without = Files::PathIn(DataFolder::Persistent, "without.csv").Value();
    ASSERT_TRUE(Files::WriteAllText(with, "key,en", Files::Bom::With));
    ASSERT_TRUE(Files::WriteAllText(without, "key,en"));
    EXPECT_EQ(Files::ReadAllBytes(with).Value().size(), 9u);
    EXPECT_EQ(Files::ReadAllText(with).Value(), "key,en");
    EXPECT_EQ(Files::ReadAllText(without).Value(), "key,en");
}

TEST(Files, ReadErrors) {
    std::string missing = Files::PathIn(DataFolder::Persistent, "missing").Value();
    EXPECT_FALSE(Files::ReadAllBytes(missing));
    EXPECT_FALSE(Files::ReadAllBytes(tests::TestFolders::Persistent()));
    EXPECT_FALSE(Files::Exists(tests::TestFolders::Persistent()));
    std::string big = Files::PathIn(DataFolder::Persistent, "big").Value();
    ASSERT_TRUE(Files::WriteAllBytes(big, platform::Bytes(100, 'x')));
    EXPECT_FALSE(Files::ReadAllBytes(big, 99));
    EXPECT_TRUE(Files::ReadAllBytes(big, 100));
}

TEST(Files, DeleteIgnoresMissingFiles) {
    std::string path = Files::PathIn(DataFolder::Persistent, "gone").Value();
    ASSERT_TRUE(Files::WriteAllText(path, "x"));
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(Files::Delete(path));
}

TEST(Files, FoldersAreTheApplicationsFolders) {
    EXPECT_EQ(Files::FolderPath(DataFolder::Persistent), engine::Application::PersistentDataPath());
    EXPECT_EQ(Files::FolderPath(DataFolder::TemporaryCache), engine::Application::TemporaryCachePath());
    EXPECT_EQ(Files::FolderPath(DataFolder::StreamingAssets), engine::Application::StreamingAssetsPath());
}

}  // namespace
