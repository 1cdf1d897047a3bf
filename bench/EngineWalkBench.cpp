// The engine's walks over many objects and tasks at 1,000, 10,000 and 100,000, each beside a baseline
// that does the same per-item work in one plain walk, so the ratio shows what the list work costs:
// it stays flat as the count grows when the walk is linear.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

using engine::GameObject;
using engine::Ref;

class WalkTaskOwner : public engine::Component {};

// Which child goes next when children leave a parent one by one.
enum WalkOrder : int64_t {
    FirstChild = 0,
    LastChild = 1,
    // Every other child from the front, then the rest: all but the ends leave from the middle.
    Alternate = 2,
};

// The objects of every count lie spread over the memory that the largest count's take: after each
// object the allocator hands out the room of the objects that the largest count makes in between. So
// every count walks the same layout and meets the same cache misses an object, and the ratio between
// counts shows what the walk itself costs. That holds for an allocator that hands out one heap in order,
// as the C library's does; mimalloc keeps each block size on pages of its own, so under it the objects of
// a count lie together whatever the gaps.
constexpr int64_t kSpreadCount = 100000;
// About what one object with its transform and name takes from the allocator.
constexpr size_t kObjectBytes = sizeof(GameObject) + sizeof(engine::Transform) + 64;

class WalkSpread {
public:
    explicit WalkSpread(int64_t count) : gaps(count > 0 ? std::max<int64_t>(0, kSpreadCount / count - 1) : 0) {}
    // Leaves the room of `gaps` objects after the object made last.
    void Gap() {
        for (int64_t i = 0; i < gaps; ++i) padding.push_back(std::make_unique<char[]>(kObjectBytes));
    }

private:
    int64_t gaps;
    std::vector<std::unique_ptr<char[]>> padding;
};

std::vector<Ref<GameObject>> CreateChildren(GameObject& parent, int64_t count, WalkSpread& spread) {
    std::vector<Ref<GameObject>> children;
    children.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        children.push_back(GameObject::Create("child", &parent));
        spread.Gap();
    }
    return children;
}

// The children in the order they leave; the first and last orders are read from the parent as it shrinks.
std::vector<Ref<GameObject>> Ordered(const std::vector<Ref<GameObject>>& children, int64_t order) {
    if (order != Alternate) return children;
    std::vector<Ref<GameObject>> ordered;
    ordered.reserve(children.size());
    for (size_t start : {0, 1})
        for (size_t i = start; i < children.size(); i += 2) ordered.push_back(children[i]);
    return ordered;
}

GameObject* NextChild(GameObject& parent, const std::vector<Ref<GameObject>>& ordered, size_t i, int64_t order) {
    if (order == FirstChild) return parent.FirstChild();
    if (order == LastChild) return parent.LastChild();
    return ordered[i];
}

// Times `work` on what `setup` made, each iteration on a fresh engine. What the work destroys is
// freed once the clock has stopped: the allocator's share is the same whatever the walk.
template <class Setup, class Work>
void Measure(benchmark::State& state, Setup setup, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetStaticState();
        {
            auto made = setup();
            engine::World::CallbackScope scope;
            state.ResumeTiming();
            work(made);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    engine::ResetStaticState();
}

// The children of one parent leave it one by one, in the benchmark's order, by `leave(child, other)`.
template <class Leave>
void ChildrenLeaveOneByOne(benchmark::State& state, Leave leave) {
    const auto count = state.range(0);
    const auto order = state.range(1);
    Measure(
        state,
        [&] {
            auto from = GameObject::Create("from");
            auto other = GameObject::Create("other");
            auto spread = std::make_shared<WalkSpread>(count);
            return std::make_tuple(from, other, Ordered(CreateChildren(*from, count, *spread), order), spread);
        },
        [&](auto& made) {
            auto& [from, other, ordered, spread] = made;
            for (size_t i = 0; i < ordered.size(); ++i) leave(*NextChild(*from, ordered, i, order), *other);
        });
}

// ---- Destroying ---------------------------------------------------------------------------------

void BM_DestroyManyRoots(benchmark::State& state) {
    const auto count = state.range(0);
    Measure(
        state,
        [&] {
            auto spread = std::make_shared<WalkSpread>(count);
            for (int64_t i = 0; i < count; ++i) {
                GameObject::Create("root");
                spread->Gap();
            }
            return spread;
        },
        [](const std::shared_ptr<WalkSpread>&) { engine::World::DestroyAll(); });
}

void BM_DestroyChildrenOneByOne(benchmark::State& state) {
    ChildrenLeaveOneByOne(state, [](GameObject& child, GameObject&) { engine::DestroyImmediate(&child); });
}

// Baseline: as many objects destroyed in one walk, as the children of a parent destroyed with them.
void BM_DestroySubtree(benchmark::State& state) {
    const auto count = state.range(0);
    Measure(
        state,
        [&] {
            auto parent = GameObject::Create("parent");
            auto spread = std::make_shared<WalkSpread>(count);
            CreateChildren(*parent, count, *spread);
            return std::make_pair(parent, spread);
        },
        [](auto& made) { engine::DestroyImmediate(made.first); });
}

// ---- Re-parenting -------------------------------------------------------------------------------

void BM_ReparentChildrenOneByOne(benchmark::State& state) {
    ChildrenLeaveOneByOne(state, [](GameObject& child, GameObject& other) { child.SetParent(&other); });
}

// Baseline: the placement work of as many re-parentings, without the lists: each child of one walk
// given its world placement again.
void BM_PlaceChildren(benchmark::State& state) {
    const auto count = state.range(0);
    Measure(
        state,
        [&] {
            auto parent = GameObject::Create("parent");
            auto spread = std::make_shared<WalkSpread>(count);
            return std::make_tuple(parent, CreateChildren(*parent, count, *spread), spread);
        },
        [](auto& made) {
            for (auto& child : std::get<1>(made)) {
                engine::Transform& transform = child->GetTransform();
                transform.SetPosition(transform.Position());
                transform.SetRotation(transform.Rotation());
                transform.SetLocalScale(transform.LossyScale());
            }
        });
}

// ---- Tasks --------------------------------------------------------------------------------------

// Tasks are made and freed inside the timed work, so they cannot be spread like the objects above.
// Instead each run starts with the caches full of other data: every count then meets its tasks in
// memory, where without this the smaller counts' tasks stay in the caches from the run before.
constexpr size_t kEvictBytes = size_t{64} << 20;

void EvictCaches() {
    static std::vector<std::uint64_t> scratch(kEvictBytes / sizeof(std::uint64_t));
    for (auto& word : scratch) ++word;
    benchmark::DoNotOptimize(scratch.data());
    benchmark::ClobberMemory();
}

engine::Task<void> WalkEndsNextFrame() { co_await engine::NextFrame(); }
engine::Task<void> WalkEndsAtOnce() { co_return; }
engine::Task<void> WalkWaitsForever() {
    for (;;) co_await engine::NextFrame();
}

// Starts `count` tasks, then runs a frame.
void StartThenStep(benchmark::State& state, engine::Task<void> (*task)()) {
    const auto count = state.range(0);
    engine::ResetStaticState();
    engine::TestHost host;
    for (auto _ : state) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
        for (int64_t i = 0; i < count; ++i) engine::Run(task());
        host.Step();
    }
    engine::ResetStaticState();
}

// Started together, they all end in the same frame.
void BM_TasksEndingInOneFrame(benchmark::State& state) { StartThenStep(state, WalkEndsNextFrame); }

// Baseline: as many tasks, each ending in its first step while it is the only one running.
void BM_TasksEndingInTheirFirstStep(benchmark::State& state) { StartThenStep(state, WalkEndsAtOnce); }

// Starts one task on each of `owners`.
void StartOnEach(const std::vector<WalkTaskOwner*>& owners) {
    for (auto* owner : owners) owner->StartTask(WalkWaitsForever());
}

void BM_StartTasksOnOneComponent(benchmark::State& state) {
    Measure(
        state,
        [&] {
            auto* owner = &GameObject::Create("owner")->AddComponent<WalkTaskOwner>();
            std::vector<WalkTaskOwner*> owners(static_cast<size_t>(state.range(0)), owner);
            EvictCaches();
            return owners;
        },
        StartOnEach);
}

// Baseline: as many starts, each on a component of its own.
void BM_StartTasksOnOwnComponents(benchmark::State& state) {
    Measure(
        state,
        [&] {
            std::vector<WalkTaskOwner*> owners;
            for (int64_t i = 0; i < state.range(0); ++i) owners.push_back(&GameObject::Create("owner")->AddComponent<WalkTaskOwner>());
            EvictCaches();
            return owners;
        },
        StartOnEach);
}

void Counts(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond); }

// The spread objects' set-up and the caches' filling are untimed but as long for every count: a fixed
// number of runs keeps them short.
void SpreadCounts(benchmark::internal::Benchmark* b) { Counts(b); b->Iterations(50); }

void CountsAndOrders(benchmark::internal::Benchmark* b) {
    b->ArgNames({"n", "order"})->Unit(benchmark::kMillisecond)->Iterations(50);
    for (int64_t order : {FirstChild, LastChild, Alternate})
        for (int64_t n : {1000, 10000, 100000}) b->Args({n, order});
}

BENCHMARK(BM_DestroyManyRoots)->Apply(SpreadCounts);
BENCHMARK(BM_DestroyChildrenOneByOne)->Apply(CountsAndOrders);
BENCHMARK(BM_DestroySubtree)->Apply(SpreadCounts);
BENCHMARK(BM_ReparentChildrenOneByOne)->Apply(CountsAndOrders);
BENCHMARK(BM_PlaceChildren)->Apply(SpreadCounts);
BENCHMARK(BM_TasksEndingInOneFrame)->Apply(SpreadCounts);
BENCHMARK(BM_TasksEndingInTheirFirstStep)->Apply(SpreadCounts);
BENCHMARK(BM_StartTasksOnOneComponent)->Apply(SpreadCounts);
BENCHMARK(BM_StartTasksOnOwnComponents)->Apply(SpreadCounts);

}  // namespace
