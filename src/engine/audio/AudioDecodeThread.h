#pragma once

#include <functional>

namespace engine::audio {

// The one thread that decodes and resamples downloaded sound, so a long song never holds up a frame. Jobs
// run one at a time in the order posted; each hands its result back through state it shares with the
// task on the main thread that waits for it. A job never touches the engine's objects or logs.
class AudioDecodeThread {
public:
    static void Post(std::function<void()> job);
    // Test hosts: jobs run at once on the posting thread, so the frames a load takes do not depend on the
    // machine's speed.
    static void SetInline(bool inline_);
};

}  // namespace engine::audio
