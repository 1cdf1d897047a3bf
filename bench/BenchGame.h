#pragma once

// The real game against the stand-in server, driven by hand outside a test with the tests' kits, as the
// end-to-end tests drive it: what the benchmarks that walk the game share.

#include <functional>
#include <string>
#include <vector>

#include "e2e/MainScreenRounds.h"

namespace benchmark {
class State;
}

namespace benchgame {

class Game : public e2e::MainScreenRounds {
public:
    void TestBody() override {}

    // The kit's set-up and the stand-in server started with `arguments`: "", or what failed.
    std::string Begin(const std::vector<std::string>& arguments = {});
    // The server stopped and the kit's tear-down.
    void End();
};

// `walk` run on the engine, frame and platform state of a new start, in new test folders, all reset after.
void InNewState(const std::function<void()>& walk);
// The same for a walk that says what failed ("" when nothing did): a failure ends the benchmark with it.
bool WalkedInNewState(benchmark::State& state, const std::function<std::string()>& walk);

}  // namespace benchgame
