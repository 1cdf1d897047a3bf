#pragma once

#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "platform/net/HttpClient.h"

namespace frametest {

// Runs `task` on the frame loop and raises `*done` when it has ended.
inline engine::Task<void> Flagging(engine::Task<void> task, bool* done) {
    co_await task;
    *done = true;
}

// Starts `task` and steps frames, letting the game's HTTP client reach a loopback server, until it has
// ended; false when it did not end within the frames.
inline bool RunToEnd(engine::TestHost& host, engine::Task<void> task, int maxFrames = 500) {
    bool done = false;
    engine::Run(Flagging(std::move(task), &done));
    for (int i = 0; i < maxFrames && !done; ++i) {
        platform::HttpClient::Main().WaitForActivity(10);
        host.Step();
    }
    return done;
}

}  // namespace frametest
