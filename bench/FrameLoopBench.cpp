// The frame loop's fixed cost: 10,000 components and 1,000 tasks that wait a frame at a time.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"

namespace {

class Counter : public engine::Component {
public:
    int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Has no per-frame hook: after the first frame the loop skips it.
class Idle : public engine::Component {};

engine::Task<void> Forever() {
    for (;;) co_await engine::NextFrame();
}

void BM_FrameLoop(benchmark::State& state) {
    engine::ResetStaticState();
    engine::TestHost host;
    const auto components = state.range(0);
    const auto tasks = state.range(1);
    for (int64_t i = 0; i < components / 10; ++i) {
        auto object = engine::GameObject::Create("object");
        for (int j = 0; j < 5; ++j) object->AddComponent<Counter>();
        for (int j = 0; j < 5; ++j) object->AddComponent<Idle>();
    }
    for (int64_t i = 0; i < tasks; ++i) engine::Run(Forever());
    host.Step();
    for (auto _ : state) host.Step();
    state.counters["components"] = static_cast<double>(components);
    state.counters["tasks"] = static_cast<double>(tasks);
    engine::ResetStaticState();
}
BENCHMARK(BM_FrameLoop)->Args({10000, 1000})->Args({10000, 0})->Args({0, 1000})->Args({0, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
