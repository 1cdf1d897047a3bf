// The cost of an idle frame on the real host: headless, an empty scene, paced to 60 fps. Reports the
// process's CPU time a frame and how evenly the frames start.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "BenchCpu.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SdlHost.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace {

class PacerFrameStamps : public engine::Component {
public:
    std::vector<double>* stamps = nullptr;

protected:
    void Update() override { stamps->push_back(engine::Time::RealtimeSinceStartupAsDouble()); }
};

using benchcpu::CpuSecondsOf;

// The spread of frame intervals, as counters.
void SetIntervalCounters(benchmark::State& state, std::vector<double> intervals) {
    if (intervals.empty()) return;
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / static_cast<double>(intervals.size());
    double squares = 0.0;
    for (double interval : intervals) squares += (interval - mean) * (interval - mean);
    std::sort(intervals.begin(), intervals.end());
    const auto at = [&](double fraction) { return intervals[static_cast<size_t>(fraction * static_cast<double>(intervals.size() - 1))]; };
    state.counters["interval_mean_ms"] = mean * 1e3;
    state.counters["interval_sd_us"] = std::sqrt(squares / static_cast<double>(intervals.size())) * 1e6;
    state.counters["interval_p01_ms"] = at(0.01) * 1e3;
    state.counters["interval_p99_ms"] = at(0.99) * 1e3;
    state.counters["interval_max_ms"] = intervals.back() * 1e3;
}

double ProcessCpuSeconds() { return CpuSecondsOf(RUSAGE_SELF); }

// The process's CPU time a frame, with the audio device's thread, and the frame loop's own (its thread's).
// The audio device is SDL's dummy driver, whose thread mixes each buffer (1,024 frames, as outside play)
// and sleeps a buffer's length between: the benchmark fails unless it mixed the frames' time.
void BM_IdleFramesAt60Fps(benchmark::State& state) {
    const auto frames = state.range(0);
    std::vector<double> intervals;
    double cpu = 0.0;
    double loopCpu = 0.0;
    int64_t ran = 0;
    double seconds = 0.0;
    double mixedSeconds = 0.0;
    int32_t bufferFrames = 0;
    for (auto _ : state) {
        engine::ResetStaticState();
        engine::Time::SetTargetFrameRate(60);
        engine::SdlHost::Options options;
        options.headless = true;
        engine::SdlHost host(options);
        if (!host.Open()) {
            state.SkipWithError("SDL did not open");
            return;
        }
        std::vector<double> stamps;
        stamps.reserve(static_cast<size_t>(frames));
        engine::GameObject::Create("stamps")->AddComponent<PacerFrameStamps>().stamps = &stamps;
        const double before = ProcessCpuSeconds();
        const double loopBefore = CpuSecondsOf(RUSAGE_THREAD);
        const int64_t mixedBefore = engine::AudioMixer::MixedFrames();
        ran += host.Run(frames);
        loopCpu += CpuSecondsOf(RUSAGE_THREAD) - loopBefore;
        cpu += ProcessCpuSeconds() - before;
        if (!engine::AudioMixer::IsDeviceOpen()) {
            state.SkipWithError("the audio device did not open");
            return;
        }
        bufferFrames = engine::AudioMixer::DeviceBufferFrames();
        mixedSeconds += static_cast<double>(engine::AudioMixer::MixedFrames() - mixedBefore) /
                        static_cast<double>(engine::AudioMixer::OutputSampleRate());
        if (stamps.size() > 1) seconds += stamps.back() - stamps.front();
        for (size_t i = 1; i < stamps.size(); ++i) intervals.push_back(stamps[i] - stamps[i - 1]);
    }
    engine::ResetStaticState();
    if (intervals.empty()) return;
    if (mixedSeconds < 0.9 * seconds) {
        state.SkipWithError("the audio device did not mix the frames' time");
        return;
    }
    state.counters["device_mixed_share"] = mixedSeconds / seconds;
    state.counters["device_buffer_frames"] = bufferFrames;
    state.counters["cpu_ms_per_frame"] = cpu * 1e3 / static_cast<double>(ran);
    state.counters["loop_cpu_ms_per_frame"] = loopCpu * 1e3 / static_cast<double>(ran);
    SetIntervalCounters(state, std::move(intervals));
}
BENCHMARK(BM_IdleFramesAt60Fps)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

// The pacer alone, as the host's loop drives it: the frames of a 60 fps grid. Argument 0 is the pacer;
// the baselines, each wait's deadline a frame after the previous wake, are 1, a spin on the clock the
// whole frame, and 2, the host's wait before the pacer (a sleep of whole milliseconds to within one or
// two of the deadline, then a spin); the thread's CPU time a frame and the spread of the wake intervals.
// Run them with random interleaving so all meet the same load.
void BM_PacerWaitsAt60Fps(benchmark::State& state) {
    const auto frames = state.range(0);
    const auto baseline = state.range(1);
    std::vector<double> intervals;
    double cpu = 0.0;
    int64_t ran = 0;
    for (auto _ : state) {
        engine::FramePacer pacer;
        const double before = CpuSecondsOf(RUSAGE_THREAD);
        double last = pacer.Now();
        for (int64_t frame = 0; frame < frames; ++frame) {
            const double deadline = last + 1.0 / 60.0;
            double now = pacer.Now();
            if (baseline == 0) {
                now = pacer.WaitForNextFrame(1.0 / 60.0);
            } else {
                if (baseline == 2 && deadline - now > 0.002) {
                    const auto whole = static_cast<int>((deadline - now - 0.001) * 1000.0);
                    std::this_thread::sleep_for(std::chrono::milliseconds(whole));
                    now = pacer.Now();
                }
                while (now < deadline) now = pacer.Now();
            }
            intervals.push_back(now - last);
            last = now;
        }
        cpu += CpuSecondsOf(RUSAGE_THREAD) - before;
        ran += frames;
    }
    state.counters["cpu_ms_per_frame"] = cpu * 1e3 / static_cast<double>(ran);
    SetIntervalCounters(state, std::move(intervals));
}
BENCHMARK(BM_PacerWaitsAt60Fps)
    ->ArgNames({"frames", "baseline"})
    ->Args({600, 0})
    ->Args({600, 1})
    ->Args({600, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
