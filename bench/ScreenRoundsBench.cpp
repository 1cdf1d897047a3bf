// Memory over rounds of the ten main screens: from the home to each screen and back, through the real
// game against the stand-in server, on the test host. Reported: the process's resident memory after 2 and
// after 20 rounds with the allocator's free pages returned, the growth of the 18 rounds between, and what
// is alive at each: content objects, components, textures and their pixels.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#ifdef TONVALE_BENCH_MIMALLOC
#include <mimalloc.h>
#endif

#include "BenchGame.h"

namespace {

// The resident memory, the allocator's free pages returned to the system first. The allocator's delays
// are put back after, so that the benchmarks run after this one do not meet an allocator that returns
// every freed page at once (a fresh page fault for each big buffer).
double ResidentMegabytes() {
#ifdef TONVALE_BENCH_MIMALLOC
    const long decommitDelay = mi_option_get(mi_option_decommit_delay);
    const long segmentDecommitDelay = mi_option_get(mi_option_segment_decommit_delay);
    mi_option_set(mi_option_decommit_delay, 0);
    mi_option_set(mi_option_segment_decommit_delay, 0);
    mi_collect(true);
    mi_option_set(mi_option_decommit_delay, decommitDelay);
    mi_option_set(mi_option_segment_decommit_delay, segmentDecommitDelay);
#endif
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Sample {
    double megabytes = 0.0;
    e2e::LiveCounts live;
};

class Rounds : public benchgame::Game {
public:
    std::string Walk(int32_t rounds, std::vector<Sample>& samples) {
        std::string error = Begin();
        if (error.empty()) error = SignInToTheHome("roundsbench");
        if (error.empty()) error = Run(rounds, samples);
        End();
        return error;
    }

private:
    std::string Run(int32_t rounds, std::vector<Sample>& samples) {
        const auto screens = MainScreens();
        for (int32_t round = 1; round <= rounds; ++round) {
            for (const auto& screen : screens)
                if (std::string error = Visit(screen); !error.empty()) return error;
            if (!Settle()) return "the home did not settle: " + Where();
            samples.push_back({ResidentMegabytes(), e2e::CountLive()});
        }
        return {};
    }
};

void BM_ScreenRoundsMemory(benchmark::State& state) {
    const auto rounds = static_cast<int32_t>(state.range(0));
    std::vector<Sample> samples;
    for (auto _ : state)
        if (!benchgame::WalkedInNewState(state, [&] { return Rounds().Walk(rounds, samples); })) return;
    if (samples.size() < 2) return;
    const Sample& second = samples[1];
    const Sample& last = samples.back();
    state.counters["rounds"] = static_cast<double>(samples.size());
    state.counters["after_2_mb"] = second.megabytes;
    state.counters["after_last_mb"] = last.megabytes;
    state.counters["grown_mb"] = last.megabytes - second.megabytes;
    state.counters["assets_after_2"] = second.live.assets;
    state.counters["assets_after_last"] = last.live.assets;
    state.counters["components_after_2"] = second.live.components;
    state.counters["components_after_last"] = last.live.components;
    state.counters["textures_after_2"] = static_cast<double>(second.live.textures);
    state.counters["textures_after_last"] = static_cast<double>(last.live.textures);
    state.counters["texture_mb_after_2"] = static_cast<double>(second.live.textureBytes) / 1e6;
    state.counters["texture_mb_after_last"] = static_cast<double>(last.live.textureBytes) / 1e6;
    std::string line;
    for (const auto& sample : samples) line += std::to_string(static_cast<int>(sample.megabytes)) + " ";
    state.SetLabel("MB a round: " + line);
}
BENCHMARK(BM_ScreenRoundsMemory)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
