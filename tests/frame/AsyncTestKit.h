#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "platform/net/HttpClient.h"

namespace frametest {

// The one real-time bound of a wait for work outside the frame (a reply, a download): only a hang
// reaches it, well inside the per-test time-out.
inline constexpr std::chrono::seconds kHangBound{90};

// Steps frames until `done`; false when it did not hold. A frame counts against `maxFrames` only when no
// transfer of the game's HTTP client is in flight: while one is, each frame first waits briefly for the
// client's sockets, and a reply that is slow in real time costs none of the budget however many frames it
// takes. A wait on transfers that never end gives up after kHangBound.
inline bool StepAwaiting(engine::TestHost& host, const std::function<bool()>& done, int maxFrames) {
    auto& client = platform::HttpClient::Main();
    const auto hang = std::chrono::steady_clock::now() + kHangBound;
    for (int counted = 0;;) {
        if (done()) return true;
        if (client.ActiveCount() > 0) {
            if (std::chrono::steady_clock::now() > hang) return false;
            client.WaitForActivity(10);
        } else if (++counted > maxFrames) {
            return false;
        }
        host.Step();
    }
}

// Steps frames until `done`, pausing a millisecond after each: for a real-time peer whose answers the game's
// Socket.IO client gives no event to await, and which the test clock would otherwise outrun (the game's own
// connect phases run on it). False after `bound` of real time. The pause is one of the few wall-clock waits
// scripts/check-test-waits.sh allows.
inline bool StepPacedForPeer(engine::TestHost& host, const std::function<bool()>& done,
                             std::chrono::duration<double> bound = kHangBound) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs `task` on the frame loop and raises `*done` when it has ended.
inline engine::Task<void> Flagging(engine::Task<void> task, bool* done) {
    co_await task;
    *done = true;
}

// Starts `task` and steps frames, awaiting the game's HTTP client's replies (StepAwaiting), until it has
// ended; false when it did not end within the frames.
inline bool RunToEnd(engine::TestHost& host, engine::Task<void> task, int maxFrames = 500) {
    bool done = false;
    engine::Run(Flagging(std::move(task), &done));
    return StepAwaiting(host, [&] { return done; }, maxFrames);
}

}  // namespace frametest
