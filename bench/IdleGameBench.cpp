// The real game left idle, as a player leaves it on a screen: at the title's touch to start and at the
// ready home, each reached through the real game against the stand-in server on the test host, then run
// on the real host, headless, paced to 60 fps with the audio device open. Reported: the process's CPU
// time a frame (every thread: the frame loop, the audio device's, the network's) and the frame loop's own,
// over 300 frames after 60 to settle; and the layouts rebuilt in those frames. Its baseline is
// `BM_IdleFramesAt60Fps`, the same host with an empty scene.
//
// Headless, SDL's audio device is its dummy driver: SDL's audio thread calls the mixer for each buffer
// (1,024 frames outside play) and sleeps a buffer's length between, as it waits on a real device. The
// benchmark counts the frames the device's thread mixed in the measured frames and fails unless they
// cover their time; it reports the device's buffer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "BenchCpu.h"
#include "BenchGame.h"
#include "engine/audio/AudioDecodeThread.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SdlHost.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"

namespace {

constexpr int64_t kSettleFrames = 60;
constexpr int64_t kMeasuredFrames = 300;

// The real-time clock carried on from the test host's, so that the game's clock runs on without a jump.
double clockBase = 0.0;
std::chrono::steady_clock::time_point clockStart;
double CarriedClock() { return clockBase + std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart).count(); }

struct IdleFigures {
    double processCpu = 0.0;
    double loopCpu = 0.0;
    int64_t frames = 0;
    int64_t layoutRebuilds = 0;
    bool audioDevice = false;
    double seconds = 0.0;
    double mixedSeconds = 0.0;
    int32_t deviceBufferFrames = 0;
};

// Stamps the CPU times at the first and the last measured frame.
class IdleStamps : public engine::Component {
public:
    IdleFigures* figures = nullptr;

protected:
    void Update() override {
        ++frame;
        if (frame == kSettleFrames) {
            processStart = benchcpu::CpuSecondsOf(RUSAGE_SELF);
            loopStart = benchcpu::CpuSecondsOf(RUSAGE_THREAD);
            layoutStart = engine::LayoutRebuilder::RebuildCount();
            wallStart = engine::Time::RealtimeSinceStartupAsDouble();
            mixedStart = engine::AudioMixer::MixedFrames();
        } else if (frame == kSettleFrames + kMeasuredFrames) {
            figures->processCpu = benchcpu::CpuSecondsOf(RUSAGE_SELF) - processStart;
            figures->loopCpu = benchcpu::CpuSecondsOf(RUSAGE_THREAD) - loopStart;
            figures->layoutRebuilds = engine::LayoutRebuilder::RebuildCount() - layoutStart;
            figures->frames = kMeasuredFrames;
            figures->audioDevice = engine::AudioMixer::IsDeviceOpen();
            figures->deviceBufferFrames = engine::AudioMixer::DeviceBufferFrames();
            figures->seconds = engine::Time::RealtimeSinceStartupAsDouble() - wallStart;
            figures->mixedSeconds = static_cast<double>(engine::AudioMixer::MixedFrames() - mixedStart) /
                                    static_cast<double>(engine::AudioMixer::OutputSampleRate());
        }
    }

private:
    int64_t frame = 0;
    double processStart = 0.0;
    double loopStart = 0.0;
    int64_t layoutStart = 0;
    double wallStart = 0.0;
    int64_t mixedStart = 0;
};

class IdleWalk : public benchgame::Game {
public:
    std::string Walk(bool home, IdleFigures& figures) {
        std::string error = Begin();
        if (error.empty()) error = home ? SignInToTheHome("idlebench") : SignInToTheTitle("idlebench");
        if (error.empty()) error = RunIdle(figures);
        End();
        return error;
    }

private:
    // The frames from here on the real host, as the game's main runs them.
    std::string RunIdle(IdleFigures& figures) {
        host.Step(30);
        clockBase = engine::Time::RealtimeSinceStartupAsDouble();
        clockStart = std::chrono::steady_clock::now();
        engine::Time::SetRealtimeSource(&CarriedClock);
        engine::AudioMixer::SetManualMixing(false);
        engine::audio::AudioDecodeThread::SetInline(false);
        engine::Time::SetTargetFrameRate(60);
        engine::SdlHost::Options options;
        options.headless = true;
        engine::SdlHost real(options);
        if (!real.Open()) return "SDL did not open";
        engine::GameObject::Create("idle stamps")->AddComponent<IdleStamps>().figures = &figures;
        real.Run(kSettleFrames + kMeasuredFrames + 1);
        if (figures.frames == 0) return "the idle frames did not run";
        if (!figures.audioDevice) return "the audio device did not open";
        // The device's thread mixes a buffer ahead, so over five seconds it covers all but a buffer or two.
        if (figures.mixedSeconds < 0.9 * figures.seconds)
            return "the audio device mixed " + std::to_string(figures.mixedSeconds) + " s in " + std::to_string(figures.seconds) + " s";
        return {};
    }
};

void BM_IdleGame(benchmark::State& state) {
    const bool home = state.range(0) == 1;
    IdleFigures total;
    for (auto _ : state) {
        IdleFigures figures;
        if (!benchgame::WalkedInNewState(state, [&] { return IdleWalk().Walk(home, figures); })) return;
        total.processCpu += figures.processCpu;
        total.loopCpu += figures.loopCpu;
        total.frames += figures.frames;
        total.layoutRebuilds += figures.layoutRebuilds;
        total.seconds += figures.seconds;
        total.mixedSeconds += figures.mixedSeconds;
        total.deviceBufferFrames = figures.deviceBufferFrames;
    }
    state.SetLabel(home ? "the ready home" : "the title's touch to start");
    const double frames = static_cast<double>(total.frames);
    state.counters["cpu_ms_per_frame"] = total.processCpu * 1e3 / frames;
    state.counters["loop_cpu_ms_per_frame"] = total.loopCpu * 1e3 / frames;
    state.counters["device_mixed_share"] = total.mixedSeconds / total.seconds;
    state.counters["device_buffer_frames"] = total.deviceBufferFrames;
    state.counters["layout_rebuilds"] = static_cast<double>(total.layoutRebuilds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleGame)->ArgName("home")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
