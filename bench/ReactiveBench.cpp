/*
 * Measures what it costs to pass a value to a hundred subscribers, straight from a subject,
 * through operators and from a property, and what one subscription costs to make and drop. Each
 * delivery benchmark attaches handlers that add to its own sum, then raises 1, 2, 3 and so on. The
 * handlers hold that sum by reference, so it is declared before the subscriptions and outlives
 * them.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/reactive/Reactive.h"

namespace {

constexpr int kSubscribers = 100;

// The caller must keep the result for the whole loop, since the handlers are attached only as long
// as it lives.
engine::Subscriptions SubscribeMany(const engine::Observable<int>& stream, int64_t& sum) {
    engine::Subscriptions subscriptions;
    for (int i = 0; i < kSubscribers; ++i) subscriptions += stream.Subscribe([&sum](int value) { sum += value; });
    return subscriptions;
}

// Raises a new value per iteration; each reaches every subscriber.
template <class Raise>
void RaiseEachIteration(benchmark::State& state, const int64_t& sum, Raise raise) {
    // Counting up means that no value repeats, so DistinctUntilChanged has nothing to drop.
    int value = 0;
    for (auto _ : state) {
        raise(++value);
        benchmark::DoNotOptimize(sum);
    }
    // Counts values offered, not received: an odd value stopped by a filter still counts as 100
    // items.
    state.SetItemsProcessed(state.iterations() * kSubscribers);
}

void SubjectOnNextToManySubscribers(benchmark::State& state) {
    engine::Subject<int> subject;
    int64_t sum = 0;
    auto subscriptions = SubscribeMany(subject.AsObservable(), sum);
    RaiseEachIteration(state, sum, [&](int value) { subject.OnNext(value); });
}
BENCHMARK(SubjectOnNextToManySubscribers);

// The same through a typical operator chain on each subscription.
void SubjectOnNextThroughOperators(benchmark::State& state) {
    engine::Subject<int> subject;
    int64_t sum = 0;
    // A 1 ends at the filter; a 2 arrives as 4 and adds 400 to the sum.
    auto chain = subject.AsObservable()
                     .Where([](int v) { return (v & 1) == 0; })
                     .Select([](int v) { return v * 2; })
                     .DistinctUntilChanged();
    auto subscriptions = SubscribeMany(chain, sum);
    RaiseEachIteration(state, sum, [&](int value) { subject.OnNext(value); });
}
BENCHMARK(SubjectOnNextThroughOperators);

void ReactivePropertySetValue(benchmark::State& state) {
    engine::ReactiveProperty<int> property;
    int64_t sum = 0;
    auto subscriptions = SubscribeMany(property.AsObservable(), sum);
    RaiseEachIteration(state, sum, [&](int value) { property.SetValue(value); });
}
BENCHMARK(ReactivePropertySetValue);

void SubscribeAndDispose(benchmark::State& state) {
    engine::Subject<int> subject;
    for (auto _ : state) {
        // The subscription ends with the iteration, so the time covers both attaching and
        // detaching. Nothing is raised, so neither lambda runs.
        auto subscription = subject.AsObservable().Where([](int v) { return v > 0; }).Subscribe([](int) {});
        benchmark::DoNotOptimize(subscription.IsActive());
    }
}
BENCHMARK(SubscribeAndDispose);

}  // namespace
