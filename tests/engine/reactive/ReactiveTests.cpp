/*
 * Checks who gets called, when and how often, by raising values into a Subject or a property and
 * reading what Recorders collected. The Subject tests mostly act from inside an observer, where
 * removing, adding, ending or throwing could upset the pass that is running. The operator tests
 * build a derived stream from a source and compare its values and completions. HasObservers() is
 * checked along with the values, since a subscription can be silent and still be attached. The
 * tables make a new source and recorder for each case.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveTestKit.h"

namespace {

using namespace reactivetest;

using SubjectTest = reactivetest::ReactiveTest;
using OperatorTest = reactivetest::ReactiveTest;

// ---- Subscriptions and Subject ----

TEST_F(SubjectTest, EveryWayOfEndingASubscriptionStopsDelivery) {
    struct Case {
        const char* name;
        // Takes the optional itself, not just the subscription, so that a case can destroy the
        // handle as well as dispose it, move from it or assign over it.
        std::function<void(std::optional<Subscription>&, Subscriptions&)> end;
    };
    const Case cases[] = {
        {"handle destroyed", [](auto& handle, auto&) { handle.reset(); }},
        {"Dispose", [](auto& handle, auto&) { handle->Dispose(); }},
        {"moved into a bag, bag cleared",
         [](auto& handle, auto& bag) {
             // The bag becomes the owner, and the moved-from handle stays behind in the optional.
             // Delivery must end with the bag's Clear, although that handle still exists.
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
        // A second observer shows that ending one subscription leaves its neighbour alone: it gets
        // 1 and 2, while the first gets only 1.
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
    // Declared before Subscribe so that the callback can refer to it. This works because a Subject
    // delivers nothing on Subscribe, so the handle is assigned before the first call.
    Subscription self;
    self = subject.Subscribe([&](int value) {
        seen.push_back(value);
        // Ends the subscription while its own callback is on the stack, so the callable must not
        // be destroyed under it.
        self.Dispose();
    });
    auto second = subject.Subscribe(after.Observer());
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    // The 1 counts here: removing the first observer in the middle of a pass must not make the
    // pass skip the one after it.
    EXPECT_EQ(after.values, (std::vector<int>{1, 2}));
}

TEST_F(SubjectTest, ObserverRemovedDuringNotificationIsNotCalledAfterwards) {
    Subject<int> subject;
    Recorder<int> removed, last;
    Subscription victim;
    // Captures the victim by reference, as it is filled in only on the next line. The second value
    // disposes it again, so a repeated Dispose must do no harm.
    auto first = subject.Subscribe([&](int) { victim.Dispose(); });
    victim = subject.Subscribe(removed.Observer());
    auto third = subject.Subscribe(last.Observer());
    subject.OnNext(1);
    subject.OnNext(2);
    // The victim was subscribed when the pass for 1 began but was removed before its turn, so it
    // must not get even that value.
    EXPECT_TRUE(removed.values.empty());
    EXPECT_EQ(last.values, (std::vector<int>{1, 2}));
}

TEST_F(SubjectTest, ObserverClearingEverySubscriptionEndsThePass) {
    Subject<int> subject;
    Subscriptions all;
    Recorder<int> later;
    // Clears the bag from a callback that the bag itself owns, so both the running observer and
    // the one still to come are removed during the pass.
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
        // The new observer joins during the pass for 1 and must wait for the next value. A
        // ReactiveProperty differs here, as it hands its current value to a new subscriber at
        // once.
        if (value == 1) subscriptions += subject.Subscribe(added.Observer());
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(added.values, std::vector<int>{2});
}

TEST_F(SubjectTest, ObserverMayDestroyTheSubjectDuringNotification) {
    auto subject = std::make_unique<Subject<int>>();
    Recorder<int> after;
    // Destroys the Subject while its own OnNext is still on the stack. The pass therefore has to
    // work on state that outlives the Subject object, and the later observer still gets its 1.
    auto destroyer = subject->Subscribe([&](int) { subject.reset(); });
    auto later = subject->Subscribe(after.Observer());
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(after.values, std::vector<int>{1});  // the pass that was running ends normally
    // Both handles now refer to a subject that is gone, and disposing them must still work.
    destroyer.Dispose();
    later.Dispose();
}

TEST_F(SubjectTest, CompletingDuringNotificationSkipsTheRestOfThePass) {
    Subject<int> subject;
    Recorder<int> later;
    // The completion reaches the second observer before its turn for 1 comes. Passing on the value
    // afterwards would break the rule that nothing follows a completion.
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
        // Throws only once, so that the second pass can run normally and show the state the first
        // one left.
        if (thrown) return;
        thrown = true;
        victim.Dispose();  // a removal pending when the pass unwinds
        throw std::runtime_error("observer failed");
    });
    victim = subject.Subscribe(removed.Observer());
    auto third = subject.Subscribe(last.Observer());

    // With no handler in between, the exception leaves through OnNext to whoever raised the value.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    EXPECT_TRUE(last.values.empty());  // the rest of that pass is skipped

    // Shows that the unwound pass was closed properly: the victim's removal has taken effect, and
    // the last observer, skipped before, is served again.
    subject.OnNext(2);
    EXPECT_TRUE(removed.values.empty());
    EXPECT_EQ(last.values, std::vector<int>{2});
    thrower.Dispose();
    third.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(SubjectTest, ErrorWithoutAHandlerIsRethrownToTheCaller) {
    Subject<int> subject;
    // Only a value handler is given, so the error has nowhere to go and is thrown out of OnError.
    // The observer must be removed all the same.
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
    // After the completion, values, errors and further completions are all ignored, so the counts
    // below stay at one value, one completion and no error.
    subject.OnNext(2);
    subject.OnError(Failure("too late"));
    subject.OnCompleted();
    EXPECT_EQ(early.values, std::vector<int>{1});
    EXPECT_EQ(early.completed, 1);
    EXPECT_TRUE(early.errors.empty());
    EXPECT_FALSE(subject.HasObservers());

    Recorder<int> late;
    // A latecomer gets only the completion, during Subscribe, and is not kept as an observer.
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
    // Ignored, as the subject has already failed. The stored error stays, and a later subscriber
    // receives it in place of a completion.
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
    // Holds one subscription for each way of building on a subject, because each operator has its
    // own link back to the source that must survive the source's end.
    Subscriptions subscriptions;
    subscriptions += subject->Subscribe([](int) {});
    subscriptions += subject->AsObservable().Where([](int v) { return v > 0; }).Subscribe([](int) {});
    subscriptions += subject->AsObservable().Take(3).Subscribe([](int) {});
    subscriptions += subject->AsObservable().Throttle(0.5).Subscribe([](int) {});
    subscriptions += Observable<int>::Merge(subject->AsObservable(), other->AsObservable()).Subscribe([](int) {});
    subscriptions +=
        engine::CombineLatest(subject->AsObservable(), other->AsObservable(), [](int a, int b) { return a + b; })
            .Subscribe([](int) {});
    // Lets the operators take up state before the subjects go: Take has used one of its three
    // values and Throttle has a wait running.
    subject->OnNext(1);
    other->OnNext(2);
    engine::Time::BeginFrame(1.0 / 60.0);
    subject.reset();
    other.reset();
    // Only 1/60 second has passed, so the 0.5 second wait is still pending when the bag is
    // cleared. There are no expectations: getting through without touching destroyed subjects is
    // the test.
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
    // Subscribing through a stream whose subject is gone is allowed but yields neither a value nor
    // an end. The single 2 is the earlier 1 doubled by Select.
    auto after = observable.Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.values, std::vector<int>{2});
    EXPECT_EQ(recorder.completed, 0);
}

TEST_F(SubjectTest, MovingHandsTheObserversOver) {
    Subject<int> original;
    Recorder<int> recorder;
    auto subscription = original.Subscribe(recorder.Observer());
    // Taken before the move, yet it belongs to the shared state rather than to the object, so a
    // later subscription through it lands on the moved-to subject.
    auto observable = original.AsObservable();
    Subject<int> moved = std::move(original);
    Recorder<int> throughTheOldStream;
    auto streamSubscription = observable.Subscribe(throughTheOldStream.Observer());
    moved.OnNext(1);
    original.OnNext(2);  // NOLINT(bugprone-use-after-move): a moved-from subject is a fresh one
    EXPECT_EQ(recorder.values, std::vector<int>{1});
    EXPECT_EQ(throughTheOldStream.values, std::vector<int>{1});
    // Removes just this observer. The recorder's own subscription went along with the move and
    // keeps the new subject occupied.
    streamSubscription.Dispose();
    EXPECT_TRUE(moved.HasObservers());
    EXPECT_FALSE(original.HasObservers());

    Recorder<int> fresh;
    auto freshSubscription = original.Subscribe(fresh.Observer());
    // The moved-from subject works as an independent one: 3 reaches its own new observer and none
    // of those that moved away.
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
        // True where the operator completes on its own after its last value, as Take and First do
        // once they have enough. With too few values they stay open until the source ends.
        bool endsBeforeTheSource;
    };
    // The parity case shows that each value is compared with the last one: 3 is dropped after 1, 2
    // passes, 4 is dropped after 2 and 5 passes, which leaves 1, 2, 5. A negative Skip counts as
    // 0.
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
        // The whole input is raised even if the operator has already ended. Take(2) on 1, 2, 3
        // must let the 3 go by.
        for (int value : c.input) source.OnNext(value);
        EXPECT_EQ(recorder.values, c.expected);
        EXPECT_EQ(recorder.completed, c.endsBeforeTheSource ? 1 : 0);
        EXPECT_EQ(source.HasObservers(), !c.endsBeforeTheSource);  // an early end leaves the source
        source.OnCompleted();
        // Exactly one completion in either case: passed on from the source if the stream was still
        // open, and not repeated if it had already ended.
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
    // Passes Where and DistinctUntilChanged and is swallowed by Skip(1), so the first result is
    // "2". Take has then used one of five and is still open when the error comes.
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
        // A snapshot, since the operators differ after one value: Skip(1) has delivered nothing,
        // Merge of the source with itself has delivered 1 twice, and Throttle is still holding it.
        const auto before = recorder.values;
        subscription.Dispose();
        EXPECT_FALSE(source.HasObservers());
        source.OnNext(2);
        // A full second is longer than the 0.5 second waits, so a wait that outlived Dispose would
        // fire at the next tick.
        engine::Time::BeginFrame(1.0);
        ReactiveFrame::Tick();  // a throttled value still waiting must not come either
        EXPECT_EQ(recorder.values, before);
        // Disposing is not an end of the stream, so the observer must not be told of a completion.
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
    // There is nothing to wait for, so the completion comes during Subscribe and the source never
    // keeps an observer.
    auto subscription = source.AsObservable().Take(0).Subscribe(recorder.Observer());
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(OperatorTest, TakeDeliversNothingAfterTheLastValue) {
    Subject<int> source;
    std::vector<int> seen;
    auto subscription = source.AsObservable().Take(2).Subscribe([&](int value) {
        seen.push_back(value);
        // Arrives while Take is still delivering its second value. Take has to count that value
        // before passing it on, or the 99 would slip through as one more.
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
    // Passes the callbacks directly, because the value handler has to dispose its own
    // subscription, which a Recorder's observer cannot do. The null error handler leaves errors
    // unhandled.
    subscription = source.AsObservable().Take(2).Subscribe(
        [&](int value) {
            recorder.values.push_back(value);
            // Take would normally complete right after this value. The subscription is gone by
            // then, so the completion must be left out.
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
    // The property delivers 5 inside Subscribe, so First is finished before there is a handle to
    // dispose. It must still detach from the property, or the 6 below would find an observer.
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
    // The exception passes through the operator and out of OnNext to the caller. It does not
    // become an error in the stream, so the subscription stays alive and the next value is
    // delivered.
    EXPECT_THROW(source.OnNext(-1), std::invalid_argument);
    source.OnNext(1);
    EXPECT_EQ(recorder.values, std::vector<int>{1});
}

}  // namespace
