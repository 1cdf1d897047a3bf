// The per-frame cost of running tweens: 1,000 looping float tweens, and as many inside sequences.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/StaticState.h"
#include "engine/core/TestHost.h"

namespace {

void BM_Tweens(benchmark::State& state) {
    engine::ResetStaticState();
    engine::TestHost host;
    const auto count = state.range(0);
    const bool inSequences = state.range(1) != 0;
    // Sized once, since each tween's lambdas keep a reference to one element and growth would
    // leave them dangling.
    std::vector<float> values(static_cast<size_t>(count));
    for (auto& value : values) {
        auto tween = engine::tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
                         .SetEase(engine::Ease::InOutSine);
        // A sequence carries the endless loop itself, so its inner tween gets none.
        if (inSequences) {
            engine::tweens::NewSequence().Append(tween).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            tween.SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    // One untimed step first, so that work done only on the first frame stays out of the figures.
    host.Step();
    for (auto _ : state) host.Step();
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(count);
    // Reset while values still stands, as the tweens' lambdas refer into it.
    engine::ResetStaticState();
}
BENCHMARK(BM_Tweens)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
