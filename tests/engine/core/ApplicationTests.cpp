/*
 * Checks what the engine learns from its surroundings (locale, folders, platform, device
 * identifier), which addresses it agrees to open, and how raw key and touch events become
 * per-frame state. Application and Input are used through static calls, so their state is shared
 * by the process and the order of steps within a test matters. The key test drives frames through
 * a TestHost, while the touch test feeds Input directly and starts each frame itself with
 * BeginFrame. Files and preferences go to the folders that TestFolders supplies.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Preferences.h"
#include "engine/core/Application.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/input/Input.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

// The language is worked out anew on each call, which is why changing LANG between rows is enough.
// Chinese is split by region: TW and HK give traditional, CN simplified. The encoding suffix is
// optional, and a language without an entry of its own gives Other.
TEST(Application, SystemLanguageFollowsTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"C.UTF-8", SystemLanguage::English},    {"en_GB.UTF-8", SystemLanguage::English},
        {"ko_KR.UTF-8", SystemLanguage::Korean}, {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"de_DE.UTF-8", SystemLanguage::Other},
    };
    const char* saved = std::getenv("LANG");
    // Copied at once, because the pointer from getenv may stop being valid when setenv changes the
    // variable.
    std::string restore = saved ? saved : "";
    // Both variables take precedence over LANG by POSIX rules, so a value inherited from the shell
    // would hide the one set in each row.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        setenv("LANG", c.locale, 1);
        EXPECT_EQ(Application::SystemLanguage(), c.expected);
    }
    setenv("LANG", restore.c_str(), 1);
    // Comes after the table, since from here on the locale no longer decides the result.
    Application::SetSystemLanguageOverride(SystemLanguage::Korean);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Korean);
}

TEST(Application, OpensOnlyWebAndStoreAddresses) {
    // Swallows log output for the rows that are refused.
    Logger::SetSink([](LogLevel, std::string_view) {});
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case and must be followed by two slashes; a line
    // break anywhere refuses the address.
    const Case cases[] = {
        {"https://example.com/store", true}, {"HTTP://example.com", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false},
        {"https:example.com", false},        {"https://example.com/\nrm", false},
        {"", false},                         {"market://details?id=com.example", true},
        {"market:details", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Application::OpenURL(c.url), c.allowed);
    }
    // Accepted addresses reach the handler once each, in order and unchanged, capitals included;
    // refused ones don't reach it at all.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store", "HTTP://example.com", "market://details?id=com.example"}));
}

// Built-in content lies beside the executable as the build leaves it, or as it is installed.
TEST(Application, ContentIsFoundBesideTheExecutable) {
    namespace fs = std::filesystem;
    const fs::path root = tests::TestFolders::Root();
    // Builds names only, in order of preference, without needing the folders to exist.
    EXPECT_EQ(Application::ContentFolderCandidates("/opt/game/bin"),
              (std::vector<std::string>{"/opt/game/bin/content", "/opt/game/share/tonvale/content"}));
    // Three layouts: content next to the binary, content only under the sibling share folder, and
    // a bin folder with neither, for which the search returns an empty string.
    fs::create_directories(root / "build/src/content");
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/tonvale/content");
    fs::create_directories(root / "elsewhere/bin");
    EXPECT_EQ(Application::FindContentFolder((root / "build/src").string()), (root / "build/src/content").string());
    EXPECT_EQ(Application::FindContentFolder((root / "prefix/bin").string()), (root / "prefix/share/tonvale/content").string());
    EXPECT_EQ(Application::FindContentFolder((root / "elsewhere/bin").string()), "");
    EXPECT_EQ(Application::FindContentFolder(""), "");
    // The test binary's own folder is where it runs from.
    EXPECT_TRUE(fs::exists(fs::path(Application::ExecutableFolder()) / "engine_tests"));
}

TEST(Application, FoldersPlatformAndDeviceIdentifier) {
    EXPECT_EQ(Application::PersistentDataPath(), tests::TestFolders::Persistent());
    EXPECT_EQ(Application::TemporaryCachePath(), tests::TestFolders::Cache());
    EXPECT_EQ(Application::Platform(), "LinuxPlayer");
    Application::SetPlatformOverride("Android");
    EXPECT_EQ(Application::Platform(), "Android");

    // Read before the preferences are wiped, so that the later read has something to match: an
    // identifier kept only among the deletable preferences would come back different.
    std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Preferences::DeleteAll();
    Preferences::Reset();
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);  // kept across a reopen and a delete-all
}

// Events fed to the host show up at the next Step. The down and up edges are seen in that frame
// alone, while GetKey reports the state at its end.
TEST(Input, KeyEdgesLastOneFrame) {
    TestHost host;
    host.PressKey(KeyCode::Escape);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    host.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    host.ReleaseKey(KeyCode::Escape);
    host.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Press and release fall within one frame: the down edge must still be reported although the
    // key is no longer held, or quick taps would be lost.
    host.TapKey(KeyCode::A);
    host.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST(Input, TouchesMoveThroughTheirPhases) {
    Input::BeginFrame();
    Input::FeedTouch(3, TouchPhase::Began, {10, 20}, 0.0);
    // A move in the frame where the touch began must not replace Began, or code that polls once a
    // frame would miss the start.
    Input::FeedTouch(3, TouchPhase::Moved, {12, 20}, 0.0);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(3, TouchPhase::Moved, {15, 25}, 0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from {12, 20}, so the earlier move did update the position even though the phase
    // stayed Began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{3, 5}));
    Input::BeginFrame();
    Input::FeedTouch(3, TouchPhase::Ended, {15, 25}, 0.2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the rest of its frame and is dropped when the next begins.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Twelve fingers go down at once and the surplus is ignored. The check holds only while
    // kMaxTouches is at most 12.
    for (int32_t finger = 0; finger < 12; ++finger) Input::FeedTouch(finger, TouchPhase::Began, {}, 0.0);
    EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
}

}  // namespace
