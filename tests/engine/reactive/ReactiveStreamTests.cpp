/*
 * Pushes values by hand through the timed operators, Merge, CombineLatest and ReactiveProperty and
 * compares what subscribers received with exact lists. Timed streams advance only when a test
 * calls Time::BeginFrame, raises values and then calls ReactiveFrame::Tick, so nothing waits on a
 * real clock and delays can be counted in frames. The fixture resets the clock and ReactiveFrame
 * before each test, and a test that runs several timed cases resets the clock again for each.
 * Subscriptions are kept in named locals because delivery ends as soon as the handle is destroyed.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveTestKit.h"

namespace {

using namespace reactivetest;

using FrameClockOperatorTest = reactivetest::ReactiveTest;
using MergeTest = reactivetest::ReactiveTest;
using CombineLatestTest = reactivetest::ReactiveTest;
using ReactivePropertyTest = reactivetest::ReactiveTest;

// ---- Operators on the frame clock ----

struct Push {
    int frame;
    int value;
};
// A value with the frame it arrived in, so that one comparison checks both what came and when. The
// defaulted equality lets whole vectors of these be compared by EXPECT_EQ.
struct Emission {
    int frame;
    int value;
    bool operator==(const Emission&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Emission. Without it a failed comparison would print raw bytes instead of frames and values.
void PrintTo(const Emission& e, std::ostream* os) { *os << "{frame " << e.frame << ": " << e.value << "}"; }

// Steps `frames` frames; values are raised during the frame, before the frame tick, as the host does.
std::vector<Emission> RunFrames(Subject<int>& source, const Observable<int>& stream, const std::vector<Push>& pushes,
                                int frames, double frameSeconds) {
    std::vector<Emission> emitted;
    // The frame number is read at delivery, not when the value was raised, which is what makes a
    // delay visible. The handle is local, so the stream is unsubscribed when the function returns.
    auto subscription = stream.Subscribe([&](int value) { emitted.push_back({engine::Time::FrameCount(), value}); });
    // Counting starts at 1 to agree with Time::FrameCount() after the first BeginFrame on a reset
    // clock. Without that reset the frames in pushes and in the emissions would not match.
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Time::BeginFrame(frameSeconds);
        // The whole list is scanned in each frame, so pushes that share a frame go out in list
        // order: {10, 1}, {10, 2} raises 1 and then 2.
        for (const auto& push : pushes)
            if (push.frame == frame) source.OnNext(push.value);
        // The tick has to follow the values. With Throttle(0.0) a value raised in frame 10 is
        // expected in frame 10, and ticking first would move it to frame 11.
        ReactiveFrame::Tick();
    }
    return emitted;
}

TEST_F(FrameClockOperatorTest, ThrottleAndThrottleFirst) {
    using Apply = std::function<Observable<int>(const Observable<int>&)>;
    const Apply throttle = [](auto& o) { return o.Throttle(0.5); };
    const Apply throttleFirst = [](auto& o) { return o.ThrottleFirst(0.5); };
    // At this length 0.5 seconds is 30 frames, so a value throttled in frame 10 is due in frame
    // 40.
    const double frame60 = 1.0 / 60.0;
    struct Case {
        const char* name;
        Apply apply;
        double frameSeconds;
        // Scales the time the operators wait on. At 0.5 each 1/60 second frame counts for 1/120,
        // so a wait of 0.5 seconds takes 60 frames and a value from frame 10 comes in frame 70.
        float timeScale;
        std::vector<Push> pushes;
        std::vector<Emission> expected;
    };
    // Throttle restarts its wait with each value, so pushes in frames 10, 20 and 30 leave only the
    // last, at 30 + 30 = 60. ThrottleFirst passes a value and then blocks for the period: 1 passes
    // in frame 10, 4 passes in frame 40 just as the period ends, and 7 in frame 70. The cases with
    // 0.25 second frames use numbers that are exact in binary, so they test the moment of equality
    // itself.
    const Case cases[] = {
        {"Throttle: one value, 30 frames later", throttle, frame60, 1.0f, {{10, 1}}, {{40, 1}}},
        {"Throttle: a burst restarts the wait", throttle, frame60, 1.0f, {{10, 1}, {20, 2}, {30, 3}}, {{60, 3}}},
        {"Throttle: the latest of one frame", throttle, frame60, 1.0f, {{10, 1}, {10, 2}}, {{40, 2}}},
        {"Throttle: quiet gaps let each through", throttle, frame60, 1.0f, {{10, 1}, {50, 2}}, {{40, 1}, {80, 2}}},
        {"Throttle: due exactly at a tick", throttle, 0.25, 1.0f, {{1, 1}}, {{3, 1}}},
        {"Throttle: scaled time", throttle, frame60, 0.5f, {{10, 1}}, {{70, 1}}},
        {"Throttle 0: at the same frame's tick", [](auto& o) { return o.Throttle(0.0); }, frame60, 1.0f,
         {{10, 1}, {11, 2}}, {{10, 1}, {11, 2}}},
        {"Throttle negative counts as 0", [](auto& o) { return o.Throttle(-1.0); }, frame60, 1.0f, {{10, 1}},
         {{10, 1}}},
        {"Throttle 0 twice: chained waits fire in one tick",
         [](auto& o) { return o.Throttle(0.0).Throttle(0.0); }, frame60, 1.0f, {{10, 1}}, {{10, 1}}},
        {"ThrottleFirst: one value per half second", throttleFirst, frame60, 1.0f,
         {{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}, {70, 7}}, {{10, 1}, {40, 4}, {70, 7}}},
        {"ThrottleFirst: a value exactly at the end passes", throttleFirst, 0.25, 1.0f, {{1, 1}, {2, 2}, {3, 3}},
         {{1, 1}, {3, 3}}},
        {"ThrottleFirst: scaled time", throttleFirst, frame60, 0.5f, {{10, 1}, {40, 2}, {70, 3}}, {{10, 1}, {70, 3}}},
        {"ThrottleFirst 0: every value", [](auto& o) { return o.ThrottleFirst(0.0); }, frame60, 1.0f,
         {{5, 1}, {5, 2}}, {{5, 1}, {5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without this the second would start at frame 120. The
        // scale is set after the reset so that each case runs at its own.
        engine::Time::Reset();
        engine::Time::SetTimeScale(c.timeScale);
        Subject<int> source;
        // The latest expected emission is in frame 80, so 120 frames also leave time for a wrong
        // extra delivery to show up.
        EXPECT_EQ(RunFrames(source, c.apply(source.AsObservable()), c.pushes, 120, c.frameSeconds), c.expected);
        // The subscription inside RunFrames has ended by now, so an observer still found here
        // would be one the operator failed to remove from its source.
        EXPECT_FALSE(source.HasObservers());
    }
}

TEST_F(FrameClockOperatorTest, ThrottleDeliversTheWaitingValueBeforeTheEnd) {
    Subject<int> source;
    Recorder<int> recorder;
    auto subscription = source.AsObservable().Throttle(0.5).Subscribe(recorder.Observer());
    // Only 0.1 seconds begin and no tick runs before the completion, so the 0.5 second wait cannot
    // have run out. The 2 can only come from the completion itself, which has to deliver it first.
    engine::Time::BeginFrame(0.1);
    source.OnNext(1);
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_EQ(recorder.values, std::vector<int>{2});
    EXPECT_EQ(recorder.completed, 1);
    // Ten more frames add a full second. A wait that survived the completion would deliver 2 a
    // second time here.
    for (int i = 0; i < 10; ++i) {
        engine::Time::BeginFrame(0.1);
        ReactiveFrame::Tick();
    }
    EXPECT_EQ(recorder.values, std::vector<int>{2});
}

TEST_F(FrameClockOperatorTest, ThrottleDropsTheWaitingValueOnError) {
    Subject<int> source;
    Recorder<int> recorder;
    auto subscription = source.AsObservable().Throttle(0.5).Subscribe(recorder.Observer());
    source.OnNext(1);
    source.OnError(Failure("source failed"));
    // One frame of a whole second is longer than the wait, so a value that was still held after
    // the error would come out at this tick.
    engine::Time::BeginFrame(1.0);
    ReactiveFrame::Tick();
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"source failed"});
}

TEST_F(FrameClockOperatorTest, DisposingThrottleCancelsTheWait) {
    Subject<int> source;
    const auto stream = source.AsObservable().Throttle(0.5);
    Recorder<int> recorder;
    auto subscription = stream.Subscribe(recorder.Observer());
    source.OnNext(1);
    subscription.Dispose();
    // The default-constructed Observable never emits and is passed only so that RunFrames steps
    // one second of frames. The proof that the wait was cancelled is the empty recorder below.
    EXPECT_EQ(RunFrames(source, Observable<int>(), {}, 60, 1.0 / 60.0), std::vector<Emission>{});
    EXPECT_TRUE(recorder.values.empty());
}

TEST_F(FrameClockOperatorTest, ResetDropsWaitsAndLaterValuesStillWork) {
    Subject<int> source;
    const auto stream = source.AsObservable().Throttle(0.5);
    std::vector<Emission> emitted;
    auto subscription = stream.Subscribe([&](int value) { emitted.push_back({engine::Time::FrameCount(), value}); });
    source.OnNext(1);
    // Drops the wait for 1 while the operator is still subscribed. It must not go on believing
    // that a wait is running, or the next value would never be scheduled.
    ReactiveFrame::Reset();
    for (int frame = 1; frame <= 100; ++frame) {
        engine::Time::BeginFrame(1.0 / 60.0);
        // Starts a new wait that ends in frame 50 + 30 = 80. The dropped 1 would have come around
        // frame 30, so the single expected emission covers both halves of the test.
        if (frame == 50) source.OnNext(2);
        ReactiveFrame::Tick();
    }
    EXPECT_EQ(emitted, (std::vector<Emission>{{80, 2}}));
}

// ---- Merge ----

TEST_F(MergeTest, DeliversEverySourceAndEndsWhenAllHaveEnded) {
    Subject<int> a, b, c;
    Recorder<int> recorder;
    auto subscription =
        Observable<int>::Merge(a.AsObservable(), b.AsObservable(), c.AsObservable()).Subscribe(recorder.Observer());
    a.OnNext(1);
    c.OnNext(3);
    b.OnNext(2);
    // One source ending must not end the merged stream: b still delivers 4 after this, and the
    // completion comes only with the last open source.
    a.OnCompleted();
    b.OnNext(4);
    c.OnCompleted();
    EXPECT_EQ(recorder.completed, 0);
    b.OnCompleted();
    // The order is that of arrival, not of the argument list, so 3 from c stands before 2 from b.
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(recorder.completed, 1);
}

TEST_F(MergeTest, SourcesThatEndAtOnce) {
    ReactiveProperty<int> property(7);
    Subject<int> ended;
    // A subject that has completed ends a new subscriber at once, so inside Merge it behaves like
    // Empty().
    ended.OnCompleted();
    struct Case {
        const char* name;
        std::vector<Observable<int>> sources;
        std::vector<int> expected;
        // Completions counted right after Subscribe, with nothing raised in between. A property
        // delivers its value but stays open, so a merge containing one is expected at 0.
        int completed;
    };
    // With no sources there is no end to wait for, so Merge has to complete by itself during
    // Subscribe. Listing a property twice makes two independent subscriptions, hence 7 twice.
    const Case cases[] = {
        {"no sources", {}, {}, 1},
        {"all empty", {Observable<int>::Empty(), ended.AsObservable()}, {}, 1},
        {"empty and a property", {Observable<int>::Empty(), property.AsObservable()}, {7}, 0},
        {"property twice", {property.AsObservable(), property.AsObservable()}, {7, 7}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> recorder;
        auto subscription = Observable<int>::Merge(c.sources).Subscribe(recorder.Observer());
        EXPECT_EQ(recorder.values, c.expected);
        EXPECT_EQ(recorder.completed, c.completed);
    }
}

TEST_F(MergeTest, ASourceEndingTwiceCountsOnce) {
    // Breaks the rule of a single completion on purpose. A merge that simply counted completions
    // would reach two here and end while the other source is still open.
    const Observable<int> endsTwice([](engine::Observer<int> observer) {
        observer.OnCompleted();
        observer.OnCompleted();
        return Subscription();
    });
    Subject<int> open;
    Recorder<int> recorder;
    auto subscription = Observable<int>::Merge(endsTwice, open.AsObservable()).Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.completed, 0);
    open.OnCompleted();
    EXPECT_EQ(recorder.completed, 1);
}

TEST_F(MergeTest, AnErrorEndsEverySource) {
    Subject<int> a, b;
    Recorder<int> recorder;
    auto subscription = Observable<int>::Merge(a.AsObservable(), b.AsObservable()).Subscribe(recorder.Observer());
    a.OnError(Failure("a failed"));
    // Raised after the merged stream has failed, so it must not reach the recorder. The check
    // below also requires b to have been let go, not just ignored.
    b.OnNext(1);
    EXPECT_FALSE(b.HasObservers());
    EXPECT_TRUE(recorder.values.empty());
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"a failed"});
}

// ---- CombineLatest ----

TEST_F(CombineLatestTest, WaitsForBothThenCombinesEachChange) {
    Subject<int> numbers;
    Subject<std::string> names;
    Recorder<std::string> recorder;
    auto subscription = engine::CombineLatest(numbers.AsObservable(), names.AsObservable(),
                                              [](int n, const std::string& s) { return std::to_string(n) + s; })
                            .Subscribe(recorder.Observer());
    numbers.OnNext(1);
    // Replaces the 1 before the other side has any value, so no result contains 1 and the first
    // pair is "2x".
    numbers.OnNext(2);
    EXPECT_TRUE(recorder.values.empty());
    names.OnNext("x");
    numbers.OnNext(3);
    names.OnNext("y");
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"2x", "3x", "3y"}));
    numbers.OnCompleted();
    names.OnNext("z");  // the ended side's last value still combines
    EXPECT_EQ(recorder.completed, 0);
    names.OnCompleted();
    EXPECT_EQ(recorder.values.back(), "3z");
    EXPECT_EQ(recorder.completed, 1);
}

TEST_F(CombineLatestTest, EndsWhenASideEndsWithoutAValue) {
    Subject<int> a, b;
    Recorder<int> recorder;
    auto subscription = engine::CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) { return x + y; })
                            .Subscribe(recorder.Observer());
    a.OnNext(1);
    // Without a value from b no pair can ever form, so the result ends now although a is still
    // open, and a is released as well.
    b.OnCompleted();
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_FALSE(a.HasObservers());
}

TEST_F(CombineLatestTest, AnErrorEndsBothSides) {
    Subject<int> a, b;
    Recorder<int> recorder;
    auto subscription = engine::CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) { return x + y; })
                            .Subscribe(recorder.Observer());
    // Neither side has a value yet, which shows that an error does not wait for a first pair.
    b.OnError(Failure("b failed"));
    EXPECT_FALSE(a.HasObservers());
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"b failed"});
}

TEST_F(CombineLatestTest, PropertiesCombineAtSubscribe) {
    ReactiveProperty<int> width(3), height(4);
    Recorder<int> recorder;
    // Subscribing to width alone yields no pair. The value of height completes it, so the start
    // gives one result, 3 * 4 = 12, and the change to 5 gives 3 * 5 = 15.
    auto subscription = engine::CombineLatest(width.AsObservable(), height.AsObservable(), std::multiplies<int>())
                            .Subscribe(recorder.Observer());
    height.SetValue(5);
    EXPECT_EQ(recorder.values, (std::vector<int>{12, 15}));
}

// ---- ReactiveProperty ----

TEST_F(ReactivePropertyTest, NotifiesTheCurrentValueThenChanges) {
    struct Step {
        int value;
        bool force;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> expected;
    };
    // Each expected list starts with 0, the value of a default property, which is delivered on
    // Subscribe. In the forced case the second step repeats 1 and is delivered, while the third
    // repeats it without force and is not.
    const Case cases[] = {
        {"changes", {{1, false}, {2, false}}, {0, 1, 2}},
        {"equal values are not news", {{0, false}, {1, false}, {1, false}, {2, false}, {1, false}}, {0, 1, 2, 1}},
        {"forced notify of an equal value", {{1, false}, {1, true}, {1, false}}, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReactiveProperty<int> property;
        Recorder<int> recorder;
        auto subscription = property.Subscribe(recorder.Observer());
        for (const auto& step : c.steps) {
            if (step.force)
                property.SetValueAndForceNotify(step.value);
            else
                property.SetValue(step.value);
        }
        EXPECT_EQ(recorder.values, c.expected);
        EXPECT_EQ(property.Value(), c.steps.back().value);
    }
}

TEST_F(ReactivePropertyTest, SharedPointersCompareByIdentity) {
    struct User {
        std::string name;
        // Value equality is there to make the test strict: if the property compared the pointed-to
        // users, the copy below would count as equal and go unnoticed.
        bool operator==(const User&) const = default;
    };
    auto alice = std::make_shared<User>(User{"alice"});
    ReactiveProperty<std::shared_ptr<User>> current(alice);
    std::vector<std::shared_ptr<User>> seen;
    auto subscription = current.Subscribe([&](const std::shared_ptr<User>& user) { seen.push_back(user); });
    current.SetValue(alice);
    auto equalCopy = std::make_shared<User>(*alice);
    current.SetValue(equalCopy);
    // Asserted rather than expected, because the next lines index the vector and would read past
    // its end if a notification were missing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], alice);
    EXPECT_EQ(seen[1], equalCopy);
}

TEST_F(ReactivePropertyTest, AlwaysNotifyNotifiesEqualValues) {
    engine::ReactivePropertyAlwaysNotify<std::string> message("hi");
    Recorder<std::string> recorder;
    auto subscription = message.Subscribe(recorder.Observer());
    message.SetValue("hi");
    message.SetValue("hi");
    // One delivery comes from Subscribe and one from each of the two equal sets.
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"hi", "hi", "hi"}));
}

TEST_F(ReactivePropertyTest, ReadOnlyViewOutlivesTheProperty) {
    auto property = std::make_unique<ReactiveProperty<std::string>>("a");
    engine::ReadOnlyReactiveProperty<std::string> view = property->ToReadOnly();
    Recorder<std::string> recorder;
    auto subscription = view.Subscribe(recorder.Observer());
    property->SetValue("b");
    // The view has to hold the shared state itself. The end of the property neither completes its
    // subscribers nor loses the last value.
    property.reset();

    EXPECT_EQ(view.Value(), "b");
    // The copy looks at the same state as the view, so its late subscriber starts with "b", and
    // both subscriptions must be gone before the view reports no observers.
    auto copy = view;
    Recorder<std::string> late;
    auto lateSubscription = copy.AsObservable().Subscribe(late.Observer());
    EXPECT_EQ(late.values, std::vector<std::string>{"b"});
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"a", "b"}));
    subscription.Dispose();
    lateSubscription.Dispose();
    EXPECT_FALSE(view.HasObservers());
}

TEST_F(ReactivePropertyTest, SubscriptionOutlivingPropertyAndViewsDisposesSafely) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    auto subscription = property->AsObservable().Where([](int v) { return v > 0; }).Subscribe([](int) {});
    property.reset();
    // There is nothing to compare here: the test passes if disposing does not touch the destroyed
    // property.
    subscription.Dispose();
}

TEST_F(ReactivePropertyTest, ValueSetDuringNotificationIsTheLastEveryoneSees) {
    ReactiveProperty<int> property;
    Recorder<int> first, second;
    // Subscribed before the watcher, so it runs first. On 1 it sets 2 from inside the pass, which
    // delivers 2 to both observers, and the outer pass must then skip the watcher instead of
    // handing it the outdated 1.
    auto bumper = property.Subscribe([&](int value) {
        first.values.push_back(value);
        if (value == 1) property.SetValue(2);
    });
    auto watcher = property.Subscribe(second.Observer());
    property.SetValue(1);
    EXPECT_EQ(first.values, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second.values, (std::vector<int>{0, 2}));  // never the older 1 after the newer 2
    EXPECT_EQ(property.Value(), 2);
}

TEST_F(ReactivePropertyTest, SubscriberAddedDuringNotificationGetsTheCurrentValueOnce) {
    ReactiveProperty<int> property;
    Recorder<int> added;
    Subscriptions subscriptions;
    auto adder = property.Subscribe([&](int value) {
        // Subscribing hands over the current 1 at once. The pass for 1 is still running at that
        // moment and must not reach the new observer too, or the list would begin with 1 twice.
        if (value == 1) subscriptions += property.Subscribe(added.Observer());
    });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(added.values, (std::vector<int>{1, 2}));
}

TEST_F(ReactivePropertyTest, ThrowingFirstDeliveryLeavesNoObserver) {
    ReactiveProperty<int> property(1);
    int calls = 0;
    EXPECT_THROW(
        {
            auto subscription = property.Subscribe([&](int) {
                ++calls;
                // The first delivery happens inside Subscribe, so the caller never gets a handle
                // with which to remove the observer. The property has to remove it while the
                // exception passes through.
                throw std::runtime_error("first delivery failed");
            });
        },
        std::runtime_error);
    EXPECT_FALSE(property.HasObservers());
    property.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ReactivePropertyTest, MovingHandsObserversAndViewsOver) {
    ReactiveProperty<int> original(1);
    auto view = original.ToReadOnly();
    Recorder<int> recorder;
    auto subscription = original.Subscribe(recorder.Observer());
    // The state moves with its observers and views, so the older view and recorder follow the new
    // object from here on.
    ReactiveProperty<int> moved = std::move(original);
    moved.SetValue(2);
    EXPECT_EQ(view.Value(), 2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));

    // The moved-from property keeps the value but shares nothing: setting it to 3 changes neither
    // the new owner nor the recorder.
    EXPECT_EQ(original.Value(), 1);  // NOLINT(bugprone-use-after-move): the moved-from keeps a copy
    EXPECT_FALSE(original.HasObservers());
    original.SetValue(3);
    EXPECT_EQ(moved.Value(), 2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));

    ReactiveProperty<int> assigned(9);
    // The initial 9 gives way to the state moved in. The view taken from the first property still
    // follows after two moves and reads 4.
    assigned = std::move(moved);
    assigned.SetValue(4);
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(moved.Value(), 2);  // NOLINT(bugprone-use-after-move)
}

}  // namespace
