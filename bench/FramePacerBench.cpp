// The cost of an idle frame on the real host: headless, an empty scene, paced to 60 fps. Reports the
// process's CPU time a frame and how evenly the frames start.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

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

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_IdleFramesAt60Fps(benchmark::State& state) {
    const auto frames = state.range(0);
    std::vector<double> intervals;
    double cpu = 0.0;
    int64_t ran = 0;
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
        ran += host.Run(frames);
        cpu += ProcessCpuSeconds() - before;
        for (size_t i = 1; i < stamps.size(); ++i) intervals.push_back(stamps[i] - stamps[i - 1]);
    }
    engine::ResetStaticState();
    if (intervals.empty()) return;
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / static_cast<double>(intervals.size());
    double squares = 0.0;
    for (double interval : intervals) squares += (interval - mean) * (interval - mean);
    std::sort(intervals.begin(), intervals.end());
    const auto at = [&](double fraction) { return intervals[static_cast<size_t>(fraction * static_cast<double>(intervals.size() - 1))]; };
    state.counters["cpu_ms_per_frame"] = cpu * 1e3 / static_cast<double>(ran);
    state.counters["interval_mean_ms"] = mean * 1e3;
    state.counters["interval_sd_us"] = std::sqrt(squares / static_cast<double>(intervals.size())) * 1e6;
    state.counters["interval_p01_ms"] = at(0.01) * 1e3;
    state.counters["interval_p99_ms"] = at(0.99) * 1e3;
    state.counters["interval_max_ms"] = intervals.back() * 1e3;
}
BENCHMARK(BM_IdleFramesAt60Fps)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
