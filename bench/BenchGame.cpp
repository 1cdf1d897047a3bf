#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include "engine/core/StaticState.h"
#include "frame/util/FrameStaticState.h"
#include "net/ServerHosts.h"
#include "platform/StaticState.h"
#include "support/ProcessEnvironment.h"
#include "support/TestFolders.h"

namespace benchgame {

std::string Game::Begin(const std::vector<std::string>& arguments) {
    ApiTest::SetUp();
    // As in the tests' kit: the sample events stay off, so that no event's popup waits over the home.
    standIn.SwitchSampleEventsOff(runningSamples);
    if (const std::string error = standIn.Start(arguments); !error.empty()) return error;
    if (!Tonvale::ServerHosts::SetServer(standIn.Url())) return "the server's address was refused";
    return {};
}

void Game::End() {
    standIn.Stop();
    ApiTest::TearDown();
}

void InNewState(const std::function<void()>& walk) {
    tests::SetProcessEnvironment();
    const auto reset = [] {
        engine::ResetStaticState();
        Tonvale::ResetFrameStaticState();
        platform::ResetStaticState();
    };
    reset();
    tests::TestFolders::Begin();
    walk();
    // The state is reset while the walk's test folders are still in place; the folders end last.
    reset();
    tests::TestFolders::End();
}

bool WalkedInNewState(benchmark::State& state, const std::function<std::string()>& walk) {
    std::string error;
    InNewState([&] { error = walk(); });
    if (error.empty()) return true;
    state.SkipWithError(error.c_str());
    return false;
}

}  // namespace benchgame
