#include "engine/audio/AudioDecodeThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::audio {

namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!thread.joinable()) thread = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // At exit the jobs left are dropped: no task waits for them any more.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

namespace {
bool runInline = false;
}

void AudioDecodeThread::Post(std::function<void()> job) {
    if (runInline) return job();
    TheWorker().Post(std::move(job));
}

void AudioDecodeThread::SetInline(bool inline_) { runInline = inline_; }

}  // namespace engine::audio
