#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

// Single-threaded reactive streams, used on the main thread only.
//
// Delivery is synchronous: a value reaches every observer before the call that raised it returns.
// An exception thrown by an observer (or by a predicate or selector of an operator) propagates to
// whoever raised the value, and the remaining observers of that value are skipped; the stream stays
// usable. An error reaching an observer that has no error handler is rethrown the same way.
// Ending a subscription to a derived stream ends its subscriptions to the streams it reads.

namespace engine {

// The value of streams that carry no data, such as a button's clicks.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

// What a stream calls: any number of values, then at most one of an error or the end.
template <class T>
class Observer {
public:
    using NextFunction = std::function<void(const T&)>;
    using ErrorFunction = std::function<void(std::exception_ptr)>;
    using CompletedFunction = std::function<void()>;

    Observer() = default;
    explicit Observer(NextFunction next, ErrorFunction error = nullptr, CompletedFunction completed = nullptr)
        : Next(std::move(next)), Error(std::move(error)), Completed(std::move(completed)) {}

    void OnNext(const T& value) const {
        if (Next) Next(value);
    }
    // Without a handler the error is rethrown, so it is not lost silently.
    void OnError(std::exception_ptr error) const {
        if (!error) error = std::make_exception_ptr(std::invalid_argument("stream error without an exception"));
        if (!Error) std::rethrow_exception(error);
        Error(error);
    }
    void OnCompleted() const {
        if (Completed) Completed();
    }

    NextFunction Next;
    ErrorFunction Error;
    CompletedFunction Completed;
};

template <class T>
class Observable;
class ReactiveFrame;

namespace detail {

// Whatever an Observable subscribes to: a subject's core, a property's core or an operator.
template <class T>
class Source {
public:
    virtual ~Source() = default;
    virtual Subscription Subscribe(Observer<T> observer) = 0;
};

template <class T, class F>
class FunctionSource final : public Source<T> {
public:
    explicit FunctionSource(F subscribe) : subscribe(std::move(subscribe)) {}
    Subscription Subscribe(Observer<T> observer) override { return subscribe(std::move(observer)); }

private:
    F subscribe;
};

// A wait on the frame clock, fired by ReactiveFrame::Tick once its due time has come.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    virtual void Elapse() = 0;

    double DueTime = 0.0;
    bool Pending = false;

private:
    friend class engine::ReactiveFrame;
    bool registered = false;
};

// Negative or NaN durations count as zero.
inline double ValidSeconds(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

// The state of one subscription to an operator that keeps state across its inputs.
template <class T>
class Sink {
public:
    explicit Sink(Observer<T> downstream) : downstream(std::move(downstream)) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    bool Stopped() const { return stopped; }
    void Next(const T& value) const {
        if (!stopped) downstream.OnNext(value);
    }
    void Error(std::exception_ptr error) {
        if (stopped) return;
        Stop();
        downstream.OnError(error);
    }
    void Completed() {
        if (stopped) return;
        Stop();
        downstream.OnCompleted();
    }
    // Ends the inputs; nothing more goes downstream.
    void Stop() {
        stopped = true;
        upstream.Clear();
    }
    // Keeps an input's subscription until the sink stops; one that comes after the stop (the input
    // ended the sink while being subscribed) ends at once.
    void Hold(Subscription subscription) {
        if (stopped)
            subscription.Dispose();
        else
            upstream += std::move(subscription);
    }

private:
    Observer<T> downstream;
    Subscriptions upstream;
    bool stopped = false;
};

// The subscriber's handle on a sink. It holds the sink weakly: the inputs keep the sink alive, so it
// goes away as soon as they end.
template <class S>
Subscription StopOnDispose(const std::shared_ptr<S>& sink) {
    return Subscription([weak = std::weak_ptr<S>(sink)] {
        if (auto alive = weak.lock()) alive->Stop();
    });
}

// An observer of an input that forwards errors to the sink and reports its end once.
template <class V, class S, class OnValue, class OnEnd>
Observer<V> Input(const std::shared_ptr<S>& sink, OnValue onValue, OnEnd onEnd) {
    return Observer<V>([sink, onValue](const V& value) { onValue(sink, value); },
                       [sink](std::exception_ptr error) { sink->Error(error); },
                       [sink, onEnd, ended = false]() mutable {
                           if (ended) return;
                           ended = true;
                           onEnd(sink);
                       });
}

template <class T>
class TakeSink final : public Sink<T> {
public:
    TakeSink(Observer<T> downstream, int32_t count) : Sink<T>(std::move(downstream)), remaining(count) {}
    void Push(const T& value) {
        // Counted before delivery, so a value raised again from inside the last one is not let through.
        if (this->Stopped() || remaining <= 0) return;
        --remaining;
        this->Next(value);
        if (remaining == 0) this->Completed();
    }

private:
    int32_t remaining;
};

template <class T>
class ThrottleSink final : public Sink<T>, public FrameTimer {
public:
    ThrottleSink(Observer<T> downstream, double seconds) : Sink<T>(std::move(downstream)), seconds(seconds) {}
    double Seconds() const { return seconds; }
    void Keep(const T& value) { latest = value; }
    void Elapse() override {
        if (this->Stopped() || !latest) return;
        T value = std::move(*latest);  // taken out first: delivering it may bring the next value
        latest.reset();
        this->Next(value);
    }
    // The end delivers a value that was still waiting.
    void Finish() {
        if (Pending) {
            Pending = false;
            Elapse();
        }
        this->Completed();
    }

private:
    double seconds;
    std::optional<T> latest;
};

template <class T>
class MergeSink final : public Sink<T> {
public:
    MergeSink(Observer<T> downstream, std::size_t inputs) : Sink<T>(std::move(downstream)), running(inputs) {}
    void InputEnded() {
        if (--running == 0) this->Completed();
    }

private:
    std::size_t running;
};

template <class A, class B, class R, class Fn>
class CombineLatestSink final : public Sink<R> {
public:
    CombineLatestSink(Observer<R> downstream, Fn combine)
        : Sink<R>(std::move(downstream)), combine(std::move(combine)) {}

    template <std::size_t I, class V>
    void Push(const V& value) {
        if (this->Stopped()) return;
        std::get<I>(latest) = value;
        auto& [a, b] = latest;
        if (a && b) this->Next(combine(*a, *b));
    }
    // An input that ends without a value means no combination can ever come.
    template <std::size_t I>
    void InputEnded() {
        ended[I] = true;
        if (!std::get<I>(latest) || (ended[0] && ended[1])) this->Completed();
    }

private:
    Fn combine;
    std::tuple<std::optional<A>, std::optional<B>> latest;
    std::array<bool, 2> ended{};
};

}  // namespace detail

// Frame ticks for the time-based operators. Time is the frame clock's scaled time.
class ReactiveFrame {
public:
    // The host calls it once a frame, after the task phase; waits whose due time has come fire. An
    // exception from an observer leaves Tick; the waits it did not reach fire on the next tick.
    static void Tick();
    // Drops every pending wait; the values they held are not delivered.
    static void Reset();

    // Scaled seconds since the host started, at the start of this frame.
    static double Now();
    // Makes `timer` fire at the first tick at or after `dueTime`; a pending timer just moves.
    static void Schedule(const std::shared_ptr<detail::FrameTimer>& timer, double dueTime);
};

// A stream of values of type T, as a value: copies share the same source, and a stream keeps its
// source alive. A default-constructed Observable never emits.
template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    // `subscribe(Observer<T>)` starts delivering to the observer and returns the handle that stops it.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Observable>) && std::is_invocable_r_v<Subscription, F&, Observer<T>>
    explicit Observable(F subscribe)
        : source(std::make_shared<detail::FunctionSource<T, std::decay_t<F>>>(std::move(subscribe))) {}
    explicit Observable(std::shared_ptr<detail::Source<T>> source) : source(std::move(source)) {}

    // Ends at once, without values.
    static Observable Empty() {
        return Observable([](Observer<T> observer) {
            observer.OnCompleted();
            return Subscription();
        });
    }

    Subscription Subscribe(Observer<T> observer) const {
        if (!source) return Subscription();
        return source->Subscribe(std::move(observer));
    }
    Subscription Subscribe(typename Observer<T>::NextFunction onNext) const {
        return Subscribe(Observer<T>(std::move(onNext)));
    }
    Subscription Subscribe(typename Observer<T>::NextFunction onNext, typename Observer<T>::ErrorFunction onError,
                           typename Observer<T>::CompletedFunction onCompleted) const {
        return Subscribe(Observer<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    Observable AsObservable() const { return *this; }

    // Values for which `predicate(value)` is true.
    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Relay<T>([predicate](auto next) {
            return [next = std::move(next), predicate](const T& value) mutable {
                if (predicate(value)) next(value);
            };
        });
    }

    // `selector(value)` for each value; the stream's type is what the selector returns.
    template <class Selector>
    auto Select(Selector selector) const {
        using R = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
        return Relay<R>([selector](auto next) {
            return [next = std::move(next), selector](const T& value) mutable { next(selector(value)); };
        });
    }

    // Values that differ from the one before, by `equal` (operator== by default).
    template <class Equal = std::equal_to<T>>
    Observable DistinctUntilChanged(Equal equal = Equal()) const {
        return Relay<T>([equal](auto next) {
            return [next = std::move(next), equal, last = std::optional<T>()](const T& value) mutable {
                if (last && equal(*last, value)) return;
                last = value;
                next(value);
            };
        });
    }

    // Drops the first `count` values.
    Observable Skip(int32_t count) const {
        return Relay<T>([count](auto next) {
            return [next = std::move(next), left = count](const T& value) mutable {
                if (left > 0) {
                    --left;
                    return;
                }
                next(value);
            };
        });
    }

    // The first `count` values, then the end; the source is left right after the last one.
    Observable Take(int32_t count) const {
        if (count <= 0) return Empty();
        return Observable([source = *this, count](Observer<T> downstream) {
            auto sink = std::make_shared<detail::TakeSink<T>>(std::move(downstream), count);
            sink->Hold(source.Subscribe(detail::Input<T>(
                sink, [](const auto& s, const T& value) { s->Push(value); },
                [](const auto& s) { s->Completed(); })));
            return detail::StopOnDispose(sink);
        });
    }

    // The first value, then the end. Ending without a value is not an error.
    Observable First() const { return Take(1); }

    // Debounce: the latest value, once no newer one came for `seconds` of scaled frame time. Checked
    // on frame ticks; a value still waiting when the source ends is delivered before the end.
    Observable Throttle(double seconds) const {
        return Observable([source = *this, seconds = detail::ValidSeconds(seconds)](Observer<T> downstream) {
            auto sink = std::make_shared<detail::ThrottleSink<T>>(std::move(downstream), seconds);
            sink->Hold(source.Subscribe(detail::Input<T>(
                sink,
                [](const auto& s, const T& value) {
                    if (s->Stopped()) return;
                    s->Keep(value);
                    ReactiveFrame::Schedule(s, ReactiveFrame::Now() + s->Seconds());
                },
                [](const auto& s) { s->Finish(); })));
            return detail::StopOnDispose(sink);
        });
    }

    // A value, then nothing for `seconds` of scaled frame time; a value exactly `seconds` later passes.
    Observable ThrottleFirst(double seconds) const {
        return Relay<T>([seconds = detail::ValidSeconds(seconds)](auto next) {
            return [next = std::move(next), seconds,
                    openAt = -std::numeric_limits<double>::infinity()](const T& value) mutable {
                const double now = ReactiveFrame::Now();
                if (now < openAt) return;
                openAt = now + seconds;
                next(value);
            };
        });
    }

    // The values of all sources as they come; ends when every source has ended, fails when one fails.
    static Observable Merge(std::vector<Observable> sources) {
        return Observable([sources = std::move(sources)](Observer<T> downstream) {
            auto sink = std::make_shared<detail::MergeSink<T>>(std::move(downstream), sources.size());
            if (sources.empty()) sink->Completed();
            for (const auto& source : sources) {
                if (sink->Stopped()) break;
                sink->Hold(source.Subscribe(detail::Input<T>(
                    sink, [](const auto& s, const T& value) { s->Next(value); },
                    [](const auto& s) { s->InputEnded(); })));
            }
            return detail::StopOnDispose(sink);
        });
    }
    template <class... More>
        requires(std::is_convertible_v<const More&, Observable> && ...)
    static Observable Merge(const Observable& first, const More&... more) {
        return Merge(std::vector<Observable>{first, more...});
    }

private:
    // An operator that only changes how values pass: `wrap` turns the downstream's value function into
    // the one given to this stream, once per subscription; errors and the end pass unchanged.
    template <class R, class Wrap>
    Observable<R> Relay(Wrap wrap) const {
        return Observable<R>([source = *this, wrap](Observer<R> downstream) {
            Observer<T> upstream;
            if (downstream.Next) upstream.Next = wrap(std::move(downstream.Next));
            upstream.Error = std::move(downstream.Error);
            upstream.Completed = std::move(downstream.Completed);
            return source.Subscribe(std::move(upstream));
        });
    }

    std::shared_ptr<detail::Source<T>> source;
};

// `combine(a, b)` of the latest values of both sources, each time either brings one once both have.
// Ends when both have ended (or when one ends without a value); fails when either fails.
template <class A, class B, class Fn>
auto CombineLatest(const Observable<A>& first, const Observable<B>& second, Fn combine) {
    using R = std::decay_t<std::invoke_result_t<Fn&, const A&, const B&>>;
    using Sink = detail::CombineLatestSink<A, B, R, Fn>;
    return Observable<R>([first, second, combine](Observer<R> downstream) {
        auto sink = std::make_shared<Sink>(std::move(downstream), combine);
        sink->Hold(first.Subscribe(detail::Input<A>(
            sink, [](const auto& s, const A& value) { s->template Push<0>(value); },
            [](const auto& s) { s->template InputEnded<0>(); })));
        if (!sink->Stopped()) {
            sink->Hold(second.Subscribe(detail::Input<B>(
                sink, [](const auto& s, const B& value) { s->template Push<1>(value); },
                [](const auto& s) { s->template InputEnded<1>(); })));
        }
        return detail::StopOnDispose(sink);
    });
}

}  // namespace engine
