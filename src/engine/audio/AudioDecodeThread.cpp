/*
 * Runs posted jobs on one shared worker, or inside Post itself when inline.
 */
#include "engine/audio/AudioDecodeThread.h"

#include <utility>

#include "engine/core/WorkerThread.h"

namespace engine::audio {

namespace {

// Built at the first queued job, so a host always inline never creates it.
WorkerThread& TheWorker() {
    static WorkerThread worker;
    return worker;
}

bool runInline = false;

}  // namespace

void AudioDecodeThread::Post(std::function<void()> job) {
    if (runInline) return job();
    TheWorker().Post(std::move(job));
}

void AudioDecodeThread::SetInline(bool inline_) { runInline = inline_; }

}  // namespace engine::audio
