#pragma once

#include <functional>
#include <span>

namespace engine {

// Runs the jobs at the same time, the last on the calling thread and each other on a thread of its own,
// and returns once every one has ended. A job that throws is rethrown here after all have ended; of
// several, the one first in `jobs`. Where no thread can be started, the job runs on the calling thread.
// The jobs write nothing another reads, touch no engine object and do not log.
void RunAtOnce(std::span<const std::function<void()>> jobs);

}  // namespace engine
