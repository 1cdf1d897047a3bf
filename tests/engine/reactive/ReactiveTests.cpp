#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reactive/Reactive.h"

namespace {

using engine::Observable;
using engine::ReactiveFrame;
using engine::ReactiveProperty;
using engine::Subject;
using engine::Subscription;
using engine::Subscriptions;

// Everything a stream delivered, in order.
template <class T>
struct Recorder {
    std::vector<T> values;
    int completed = 0;
    std::vector<std::string> errors;

    engine::Observer<T> Observer() {
        return engine::Observer<T>([this](const T& value) { values.push_back(value); },
                                   [this](std::exception_ptr error) {
                                       try {
                                           std::rethrow_exception(error);
                                       } catch (const std::exception& e) {
                                           errors.push_back(e.what());
                                       }
                                   },
                                   [this] { ++completed; });
    }
};

std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

class ReactiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        ReactiveFrame::Reset();
    }
    void TearDown() override { ReactiveFrame::Reset(); }
};

using SubjectTest = ReactiveTest;
using OperatorTest = ReactiveTest;
using FrameClockOperatorTest = ReactiveTest;
using MergeTest = ReactiveTest;
using CombineLatestTest = ReactiveTest;
using ReactivePropertyTest = ReactiveTest;

// ---- Subscriptions and Subject ----

TEST_F(SubjectTest, EveryWayOfEndingASubscriptionStopsDelivery) {
    struct Case {
        const char* name;
        std::function<void(std::optional<Subscription>&, Subscriptions&)> end;
    };
    const Case cases[] = {
        {"handle destroyed", [](auto& handle, auto&) { handle.reset(); }},
        {"Dispose", [](auto& handle, auto&) { handle->Dispose(); }},
        {"moved into a bag, bag cleared",
         [](auto& handle, auto& bag) {
             bag += std::move(*handle);
             bag.Clear();
         }},
        {"handle assigned over", [](auto& handle, auto&) { *handle = Subscription(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> subject;
        Recorder<int> ended, staying;
        Subscriptions bag;
        std::optional<Subscription> handle = subject.Subscribe(ended.Observer());
        auto stays = subject.Subscribe(staying.Observer());
        subject.OnNext(1);
        c.end(handle, bag);
        subject.OnNext(2);
        EXPECT_EQ(ended.values, std::vector<int>{1});
        EXPECT_EQ(staying.values, (std::vector<int>{1, 2}));
        stays.Dispose();
        EXPECT_FALSE(subject.HasObservers());
    }
}

TEST_F(SubjectTest, ObserverMayUnsubscribeItselfDuringNotification) {
    Subject<int> subject;
    std::vector<int> seen;
    Recorder<int> after;
    Subscription self;
    self = subject.Subscribe([&](int value) {
        seen.push_back(value);
        self.Dispose();
    });
    auto second = subject.Subscribe(after.Observer());
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(after.values, (std::vector<int>{1, 2}));
}

TEST_F(SubjectTest, ObserverRemovedDuringNotificationIsNotCalledAfterwards) {
    Subject<int> subject;
    Recorder<int> removed, last;
    Subscription victim;
    auto first = subject.Subscribe([&](int) { victim.Dispose(); });
    victim = subject.Subscribe(removed.Observer());
    auto third = subject.Subscribe(last.Observer());
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_TRUE(removed.values.empty());
    EXPECT_EQ(last.values, (std::vector<int>{1, 2}));
}

TEST_F(SubjectTest, ObserverClearingEverySubscriptionEndsThePass) {
    Subject<int> subject;
    Subscriptions all;
    Recorder<int> later;
    all += subject.Subscribe([&](int) { all.Clear(); });
    all += subject.Subscribe(later.Observer());
    subject.OnNext(1);
    EXPECT_TRUE(later.values.empty());
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, ObserverAddedDuringNotificationGetsOnlyLaterValues) {
    Subject<int> subject;
    Recorder<int> added;
    Subscriptions subscriptions;
    auto adder = subject.Subscribe([&](int value) {
        if (value == 1) subscriptions += subject.Subscribe(added.Observer());
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(added.values, std::vector<int>{2});
}

TEST_F(SubjectTest, ObserverMayDestroyTheSubjectDuringNotification) {
    auto subject = std::make_unique<Subject<int>>();
    Recorder<int> after;
    auto destroyer = subject->Subscribe([&](int) { subject.reset(); });
    auto later = subject->Subscribe(after.Observer());
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(after.values, std::vector<int>{1});  // the pass that was running ends normally
    destroyer.Dispose();
    later.Dispose();
}

TEST_F(SubjectTest, CompletingDuringNotificationSkipsTheRestOfThePass) {
    Subject<int> subject;
    Recorder<int> later;
    auto completer = subject.Subscribe([&](int) { subject.OnCompleted(); });
    auto second = subject.Subscribe(later.Observer());
    subject.OnNext(1);
    EXPECT_TRUE(later.values.empty());
    EXPECT_EQ(later.completed, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, ThrowingObserverPropagatesAndLeavesTheObserversIntact) {
    Subject<int> subject;
    Recorder<int> removed, last;
    Subscription victim;
    bool thrown = false;
    auto thrower = subject.Subscribe([&](int) {
        if (thrown) return;
        thrown = true;
        victim.Dispose();  // a removal pending when the pass unwinds
        throw std::runtime_error("observer failed");
    });
    victim = subject.Subscribe(removed.Observer());
    auto third = subject.Subscribe(last.Observer());

    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_TRUE(last.values.empty());  // the rest of that pass is skipped

    subject.OnNext(2);
    EXPECT_TRUE(removed.values.empty());
    EXPECT_EQ(last.values, std::vector<int>{2});
    thrower.Dispose();
    third.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, ErrorWithoutAHandlerIsRethrownToTheCaller) {
    Subject<int> subject;
    auto subscription = subject.Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(Failure("unhandled")), std::runtime_error);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, CompletedSubjectEndsNewSubscribersAtOnce) {
    Subject<int> subject;
    Recorder<int> early;
    auto subscription = subject.Subscribe(early.Observer());
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnError(Failure("too late"));
    subject.OnCompleted();
    EXPECT_EQ(early.values, std::vector<int>{1});
    EXPECT_EQ(early.completed, 1);
    EXPECT_TRUE(early.errors.empty());
    EXPECT_FALSE(subject.HasObservers());

    Recorder<int> late;
    auto lateSubscription = subject.AsObservable().Subscribe(late.Observer());
    EXPECT_TRUE(late.values.empty());
    EXPECT_EQ(late.completed, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, FailedSubjectGivesNewSubscribersTheError) {
    Subject<int> subject;
    Recorder<int> early, late;
    auto subscription = subject.Subscribe(early.Observer());
    subject.OnError(Failure("broken"));
    subject.OnNext(1);
    subject.OnCompleted();
    auto lateSubscription = subject.Subscribe(late.Observer());
    EXPECT_EQ(early.errors, std::vector<std::string>{"broken"});
    EXPECT_EQ(late.errors, std::vector<std::string>{"broken"});
    EXPECT_EQ(early.completed + late.completed, 0);
    EXPECT_TRUE(early.values.empty());
}

TEST_F(SubjectTest, SubscriptionsOutlivingTheSubjectDisposeSafely) {
    auto subject = std::make_unique<Subject<int>>();
    auto other = std::make_unique<Subject<int>>();
    Subscriptions subscriptions;
    subscriptions += subject->Subscribe([](int) {});
    subscriptions += subject->AsObservable().Where([](int v) { return v > 0; }).Subscribe([](int) {});
    subscriptions += subject->AsObservable().Take(3).Subscribe([](int) {});
    subscriptions += subject->AsObservable().Throttle(0.5).Subscribe([](int) {});
    subscriptions += Observable<int>::Merge(subject->AsObservable(), other->AsObservable()).Subscribe([](int) {});
    subscriptions +=
        engine::CombineLatest(subject->AsObservable(), other->AsObservable(), [](int a, int b) { return a + b; })
            .Subscribe([](int) {});
    subject->OnNext(1);
    other->OnNext(2);
    engine::Time::BeginFrame(1.0 / 60.0);
    subject.reset();
    other.reset();
    ReactiveFrame::Tick();
    subscriptions.Clear();
}

TEST_F(SubjectTest, ObservableOfADestroyedSubjectStaysSafeToUse) {
    auto subject = std::make_unique<Subject<int>>();
    auto observable = subject->AsObservable().Select([](int v) { return v * 2; });
    Recorder<int> recorder;
    auto before = observable.Subscribe(recorder.Observer());
    subject->OnNext(1);
    subject.reset();
    auto after = observable.Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.values, std::vector<int>{2});
    EXPECT_EQ(recorder.completed, 0);
}

TEST_F(SubjectTest, MovingHandsTheObserversOver) {
    Subject<int> original;
    Recorder<int> recorder;
    auto subscription = original.Subscribe(recorder.Observer());
    auto observable = original.AsObservable();
    Subject<int> moved = std::move(original);
    Recorder<int> throughTheOldStream;
    auto streamSubscription = observable.Subscribe(throughTheOldStream.Observer());
    moved.OnNext(1);
    original.OnNext(2);  // NOLINT(bugprone-use-after-move): a moved-from subject is a fresh one
    EXPECT_EQ(recorder.values, std::vector<int>{1});
    EXPECT_EQ(throughTheOldStream.values, std::vector<int>{1});
    streamSubscription.Dispose();
    EXPECT_TRUE(moved.HasObservers());
    EXPECT_FALSE(original.HasObservers());

    Recorder<int> fresh;
    auto freshSubscription = original.Subscribe(fresh.Observer());
    original.OnNext(3);
    EXPECT_EQ(fresh.values, std::vector<int>{3});
    subscription.Dispose();
    EXPECT_FALSE(moved.HasObservers());
}

// ---- Operators ----

TEST_F(OperatorTest, ValueOperators) {
    using Apply = std::function<Observable<int>(const Observable<int>&)>;
    struct Case {
        const char* name;
        Apply apply;
        std::vector<int> input;
        std::vector<int> expected;
        bool endsBeforeTheSource;
    };
    const Case cases[] = {
        {"Where", [](auto& o) { return o.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, {2, 4}, false},
        {"Select", [](auto& o) { return o.Select([](int v) { return v * v; }); }, {1, 2, 3}, {1, 4, 9}, false},
        {"DistinctUntilChanged", [](auto& o) { return o.DistinctUntilChanged(); }, {1, 1, 2, 2, 1, 3, 3}, {1, 2, 1, 3},
         false},
        {"DistinctUntilChanged by parity",
         [](auto& o) { return o.DistinctUntilChanged([](int a, int b) { return a % 2 == b % 2; }); },
         {1, 3, 2, 4, 5},
         {1, 2, 5},
         false},
        {"Skip 2", [](auto& o) { return o.Skip(2); }, {1, 2, 3, 4}, {3, 4}, false},
        {"Skip 0", [](auto& o) { return o.Skip(0); }, {1, 2}, {1, 2}, false},
        {"Skip negative", [](auto& o) { return o.Skip(-3); }, {1, 2}, {1, 2}, false},
        {"Skip more than there is", [](auto& o) { return o.Skip(5); }, {1, 2}, {}, false},
        {"Take 2", [](auto& o) { return o.Take(2); }, {1, 2, 3}, {1, 2}, true},
        {"Take more than there is", [](auto& o) { return o.Take(5); }, {1, 2}, {1, 2}, false},
        {"First", [](auto& o) { return o.First(); }, {7, 8}, {7}, true},
        {"First of nothing", [](auto& o) { return o.First(); }, {}, {}, false},
        {"Where, Select, Take",
         [](auto& o) { return o.Where([](int v) { return v > 1; }).Select([](int v) { return v * 10; }).Take(2); },
         {1, 2, 3, 4},
         {20, 30},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> source;
        Recorder<int> recorder;
        auto subscription = c.apply(source.AsObservable()).Subscribe(recorder.Observer());
        for (int value : c.input) source.OnNext(value);
        EXPECT_EQ(recorder.values, c.expected);
        EXPECT_EQ(recorder.completed, c.endsBeforeTheSource ? 1 : 0);
        EXPECT_EQ(source.HasObservers(), !c.endsBeforeTheSource);  // an early end leaves the source
        source.OnCompleted();
        EXPECT_EQ(recorder.completed, 1);
    }
}

TEST_F(OperatorTest, ErrorsPassThroughValueOperators) {
    Subject<int> source;
    Recorder<std::string> recorder;
    auto subscription = source.AsObservable()
                            .Where([](int v) { return v > 0; })
                            .DistinctUntilChanged()
                            .Skip(1)
                            .Select([](int v) { return std::to_string(v); })
                            .Take(5)
                            .Subscribe(recorder.Observer());
    source.OnNext(1);
    source.OnNext(2);
    source.OnError(Failure("source failed"));
    EXPECT_EQ(recorder.values, std::vector<std::string>{"2"});
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"source failed"});
}

TEST_F(OperatorTest, DisposingADerivedStreamLeavesItsSources) {
    using Apply = std::function<Observable<int>(const Observable<int>&)>;
    struct Case {
        const char* name;
        Apply apply;
    };
    const Case cases[] = {
        {"Where", [](auto& o) { return o.Where([](int) { return true; }); }},
        {"Select", [](auto& o) { return o.Select([](int v) { return v; }); }},
        {"DistinctUntilChanged", [](auto& o) { return o.DistinctUntilChanged(); }},
        {"Skip", [](auto& o) { return o.Skip(1); }},
        {"Take", [](auto& o) { return o.Take(3); }},
        {"Throttle", [](auto& o) { return o.Throttle(0.5); }},
        {"ThrottleFirst", [](auto& o) { return o.ThrottleFirst(0.5); }},
        {"Merge", [](auto& o) { return Observable<int>::Merge(o, o); }},
        {"CombineLatest", [](auto& o) { return engine::CombineLatest(o, o, [](int a, int b) { return a + b; }); }},
        {"AsObservable", [](auto& o) { return o.AsObservable(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Subject<int> source;
        Recorder<int> recorder;
        auto subscription = c.apply(source.AsObservable()).Subscribe(recorder.Observer());
        source.OnNext(1);
        EXPECT_TRUE(source.HasObservers());
        const auto before = recorder.values;
        subscription.Dispose();
        EXPECT_FALSE(source.HasObservers());
        source.OnNext(2);
        engine::Time::BeginFrame(1.0);
        ReactiveFrame::Tick();  // a throttled value still waiting must not come either
        EXPECT_EQ(recorder.values, before);
        EXPECT_EQ(recorder.completed, 0);
    }
}

TEST_F(OperatorTest, SelectMayChangeTheType) {
    Subject<int> source;
    Recorder<std::string> recorder;
    auto subscription =
        source.AsObservable().Select([](int v) { return std::string(v, '*'); }).Subscribe(recorder.Observer());
    source.OnNext(3);
    source.OnNext(1);
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"***", "*"}));
}

TEST_F(OperatorTest, TakeNothingEndsWithoutSubscribing) {
    Subject<int> source;
    Recorder<int> recorder;
    auto subscription = source.AsObservable().Take(0).Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(OperatorTest, TakeDeliversNothingAfterTheLastValue) {
    Subject<int> source;
    std::vector<int> seen;
    auto subscription = source.AsObservable().Take(2).Subscribe([&](int value) {
        seen.push_back(value);
        if (value == 2) source.OnNext(99);  // raised from inside the last value
    });
    source.OnNext(1);
    source.OnNext(2);
    source.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(OperatorTest, TakeDoesNotEndASubscriptionDisposedInItsLastValue) {
    Subject<int> source;
    Recorder<int> recorder;
    Subscription subscription;
    subscription = source.AsObservable().Take(2).Subscribe(
        [&](int value) {
            recorder.values.push_back(value);
            if (value == 2) subscription.Dispose();
        },
        nullptr, [&] { ++recorder.completed; });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.completed, 0);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(OperatorTest, FirstOfAPropertyEndsDuringSubscribe) {
    ReactiveProperty<int> property(5);
    Recorder<int> recorder;
    auto subscription = property.AsObservable().First().Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.values, std::vector<int>{5});
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_FALSE(property.HasObservers());
    property.SetValue(6);
    EXPECT_EQ(recorder.values, std::vector<int>{5});
}

TEST_F(OperatorTest, ThrowingPredicatePropagatesToTheCaller) {
    Subject<int> source;
    Recorder<int> recorder;
    auto subscription = source.AsObservable()
                            .Where([](int v) {
                                if (v < 0) throw std::invalid_argument("negative");
                                return true;
                            })
                            .Subscribe(recorder.Observer());
    EXPECT_THROW(source.OnNext(-1), std::invalid_argument);
    source.OnNext(1);
    EXPECT_EQ(recorder.values, std::vector<int>{1});
}

// ---- Operators on the frame clock ----

struct Push {
    int frame;
    int value;
};
struct Emission {
    int frame;
    int value;
    bool operator==(const Emission&) const = default;
};
void PrintTo(const Emission& e, std::ostream* os) { *os << "{frame " << e.frame << ": " << e.value << "}"; }

// Steps `frames` frames; values are raised during the frame, before the frame tick, as the host does.
std::vector<Emission> RunFrames(Subject<int>& source, const Observable<int>& stream, const std::vector<Push>& pushes,
                                int frames, double frameSeconds) {
    std::vector<Emission> emitted;
    auto subscription = stream.Subscribe([&](int value) { emitted.push_back({engine::Time::FrameCount(), value}); });
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Time::BeginFrame(frameSeconds);
        for (const auto& push : pushes)
            if (push.frame == frame) source.OnNext(push.value);
        ReactiveFrame::Tick();
    }
    return emitted;
}

TEST_F(FrameClockOperatorTest, ThrottleAndThrottleFirst) {
    using Apply = std::function<Observable<int>(const Observable<int>&)>;
    const Apply throttle = [](auto& o) { return o.Throttle(0.5); };
    const Apply throttleFirst = [](auto& o) { return o.ThrottleFirst(0.5); };
    const double frame60 = 1.0 / 60.0;
    struct Case {
        const char* name;
        Apply apply;
        double frameSeconds;
        float timeScale;
        std::vector<Push> pushes;
        std::vector<Emission> expected;
    };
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
        engine::Time::Reset();
        engine::Time::SetTimeScale(c.timeScale);
        Subject<int> source;
        EXPECT_EQ(RunFrames(source, c.apply(source.AsObservable()), c.pushes, 120, c.frameSeconds), c.expected);
        EXPECT_FALSE(source.HasObservers());
    }
}

TEST_F(FrameClockOperatorTest, ThrottleDeliversTheWaitingValueBeforeTheEnd) {
    Subject<int> source;
    Recorder<int> recorder;
    auto subscription = source.AsObservable().Throttle(0.5).Subscribe(recorder.Observer());
    engine::Time::BeginFrame(0.1);
    source.OnNext(1);
    source.OnNext(2);
    source.OnCompleted();
    EXPECT_EQ(recorder.values, std::vector<int>{2});
    EXPECT_EQ(recorder.completed, 1);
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
    EXPECT_EQ(RunFrames(source, Observable<int>(), {}, 60, 1.0 / 60.0), std::vector<Emission>{});
    EXPECT_TRUE(recorder.values.empty());
}

TEST_F(FrameClockOperatorTest, ResetDropsWaitsAndLaterValuesStillWork) {
    Subject<int> source;
    const auto stream = source.AsObservable().Throttle(0.5);
    std::vector<Emission> emitted;
    auto subscription = stream.Subscribe([&](int value) { emitted.push_back({engine::Time::FrameCount(), value}); });
    source.OnNext(1);
    ReactiveFrame::Reset();
    for (int frame = 1; frame <= 100; ++frame) {
        engine::Time::BeginFrame(1.0 / 60.0);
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
    a.OnCompleted();
    b.OnNext(4);
    c.OnCompleted();
    EXPECT_EQ(recorder.completed, 0);
    b.OnCompleted();
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(recorder.completed, 1);
}

TEST_F(MergeTest, SourcesThatEndAtOnce) {
    ReactiveProperty<int> property(7);
    Subject<int> ended;
    ended.OnCompleted();
    struct Case {
        const char* name;
        std::vector<Observable<int>> sources;
        std::vector<int> expected;
        int completed;
    };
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
    b.OnCompleted();
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_FALSE(a.HasObservers());
}

TEST_F(CombineLatestTest, AnErrorEndsBothSides) {
    Subject<int> a, b;
    Recorder<int> recorder;
    auto subscription = engine::CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, int y) { return x + y; })
                            .Subscribe(recorder.Observer());
    b.OnError(Failure("b failed"));
    EXPECT_FALSE(a.HasObservers());
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"b failed"});
}

TEST_F(CombineLatestTest, PropertiesCombineAtSubscribe) {
    ReactiveProperty<int> width(3), height(4);
    Recorder<int> recorder;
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
        bool operator==(const User&) const = default;
    };
    auto alice = std::make_shared<User>(User{"alice"});
    ReactiveProperty<std::shared_ptr<User>> current(alice);
    std::vector<std::shared_ptr<User>> seen;
    auto subscription = current.Subscribe([&](const std::shared_ptr<User>& user) { seen.push_back(user); });
    current.SetValue(alice);
    auto equalCopy = std::make_shared<User>(*alice);
    current.SetValue(equalCopy);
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
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"hi", "hi", "hi"}));
}

TEST_F(ReactivePropertyTest, ReadOnlyViewOutlivesTheProperty) {
    auto property = std::make_unique<ReactiveProperty<std::string>>("a");
    engine::ReadOnlyReactiveProperty<std::string> view = property->ToReadOnly();
    Recorder<std::string> recorder;
    auto subscription = view.Subscribe(recorder.Observer());
    property->SetValue("b");
    property.reset();

    EXPECT_EQ(view.Value(), "b");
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
    subscription.Dispose();
}

TEST_F(ReactivePropertyTest, ValueSetDuringNotificationIsTheLastEveryoneSees) {
    ReactiveProperty<int> property;
    Recorder<int> first, second;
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
    ReactiveProperty<int> moved = std::move(original);
    moved.SetValue(2);
    EXPECT_EQ(view.Value(), 2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));

    EXPECT_EQ(original.Value(), 1);  // NOLINT(bugprone-use-after-move): the moved-from keeps a copy
    EXPECT_FALSE(original.HasObservers());
    original.SetValue(3);
    EXPECT_EQ(moved.Value(), 2);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));

    ReactiveProperty<int> assigned(9);
    assigned = std::move(moved);
    assigned.SetValue(4);
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(moved.Value(), 2);  // NOLINT(bugprone-use-after-move)
}

}  // namespace
