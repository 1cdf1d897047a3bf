#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/base/Format.h"

namespace {

// A score label as the result screens build it every frame.
void BM_FormatGroupedInteger(benchmark::State& state) {
    std::int32_t score = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Format("{0:N0}", score));
        ++score;
    }
}
BENCHMARK(BM_FormatGroupedInteger);

}  // namespace
