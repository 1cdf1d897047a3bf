#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"

namespace toasttest {

// The game's frame with the toast and banner managers of its root; effect clips are cached under the
// paths a test names, so that what plays can be read off the effect sources.
class ToastTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        StartGame();
    }
    void TearDown() override {
        engine::Logger::SetSink(nullptr);
        FrameTest::TearDown();
    }

    void CacheSfx(const std::string& path) {
        VodiVoza::UI::SceneManager::GetSfxsPool()[path] =
            engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
    }
    // The paths playing now; the sources are stopped for the next look.
    static std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (auto& source : VodiVoza::UI::SceneManager::singleton->AudioSourceSfxs)
            if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
        VodiVoza::UI::SceneManager::StopAllSfx();
        return played;
    }

    // Starts `task` on the frame task runner; `ended` turns true when it has.
    static void Start(engine::Task<void> task, bool& ended) {
        ended = false;
        VodiVoza::LoomTask::RunTask(MarkEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
    // Runs `task` to its end; the virtual seconds it took, or -1 when it did not end in `maxSeconds`.
    double RunTimed(engine::Task<void> task, double maxSeconds = 20.0) {
        bool ended = false;
        const double start = engine::TestHost::Now();
        Start(std::move(task), ended);
        const int frames = static_cast<int>(maxSeconds / host.FrameSeconds()) + 1;
        if (!host.StepUntil([&] { return ended; }, frames)) return -1.0;
        return engine::TestHost::Now() - start;
    }

    std::vector<std::string> errors;

private:
    static engine::Task<void> MarkEnded(engine::Task<void> task, bool* ended) {
        co_await task;
        *ended = true;
    }
};

// Two frames of slack either side of a duration measured in whole frames.
inline constexpr double kToastSlack = 2.5 / 60.0;

}  // namespace toasttest
