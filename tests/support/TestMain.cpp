#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "frame/util/FrameStaticState.h"
#include "platform/Files.h"
#include "platform/StaticState.h"
#include "support/ProcessEnvironment.h"
#include "support/TestFolders.h"

// The sanitizers' options, read as the process starts.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" TONVALE_LSAN_SUPPRESSIONS ":print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

namespace {

// The environment of every test, set here rather than by ctest, whose discovered tests would take
// only the first entry of a list: UTC, a UTF-8 locale, SDL's dummy drivers, and where screenshots go.
// The tests' data folders (and the servers they start, which read TMPDIR too) live in memory where the
// machine has a memory file system and no TMPDIR is named: the stores' and the stand-in server's syncs
// then cost nothing, where on a disk shared with builds one has stalled a server's start past a minute.
void SetTestEnvironment() {
    tests::SetProcessEnvironment();
    if (!std::getenv("TMPDIR") && ::access("/dev/shm", W_OK | X_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
    setenv("TONVALE_SCREENSHOT_DIR", TONVALE_SCREENSHOT_DIR, 0);
    std::filesystem::create_directories(TONVALE_SCREENSHOT_DIR);
}

// Before every test: fresh statics and fresh data folders, so tests never see each other's state.
class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::ResetStaticState();
        Tonvale::ResetFrameStaticState();
        platform::ResetStaticState();
        tests::TestFolders::Begin();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::ResetStaticState();
        Tonvale::ResetFrameStaticState();
        platform::ResetStaticState();
        tests::TestFolders::End();
    }
};

}  // namespace

int main(int argc, char** argv) {
    SetTestEnvironment();
    platform::Files::SetWritesOnTheFrame(true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
