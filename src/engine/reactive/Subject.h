#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"

namespace engine {

namespace detail {

// The observers of one stream, safe to change from inside their own calls: an observer removed during
// a pass is not called afterwards, one added during a pass waits for the next value, and an observer's
// callbacks live until the pass that may be running them is over. Subscriptions hold the core weakly,
// so they may outlive it.
template <class T>
class ObserverCore : public Source<T>, public std::enable_shared_from_this<ObserverCore<T>> {
public:
    bool HasObservers() const { return live > 0; }

protected:
    // Adds an observer; the returned handle removes it.
    uint64_t Add(Observer<T> observer) {
        entries.push_back(std::make_unique<Entry>(Entry{nextId, std::move(observer), false}));
        ++live;
        return nextId++;
    }
    Subscription Handle(uint64_t id) {
        return Subscription([core = this->weak_from_this(), id] {
            if (auto alive = core.lock()) alive->Remove(id);
        });
    }
    void Remove(uint64_t id) {
        auto it = Find(id);
        if (it == entries.end() || (*it)->removed) return;
        --live;
        if (depth > 0) {
            (*it)->removed = true;
            hasRemoved = true;
            return;
        }
        auto dropped = std::move(*it);  // destroyed after the list is whole again: it may run user code
        entries.erase(it);
    }
    // Drops every observer.
    void Clear() {
        live = 0;
        if (depth > 0) {
            for (auto& entry : entries) entry->removed = true;
            hasRemoved = hasRemoved || !entries.empty();
            return;
        }
        auto dropped = std::move(entries);
        entries.clear();
    }

    // Calls `call(observer)` for each observer there when the pass began, until `call` returns false.
    template <class Call>
    void ForEach(Call&& call) {
        Pass pass(*this);
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = *entries[i];
            if (entry.removed) continue;
            if (!call(entry.observer)) break;
        }
    }
    template <class Call>
    void ForOne(uint64_t id, Call&& call) {
        Pass pass(*this);
        auto it = Find(id);
        if (it != entries.end() && !(*it)->removed) call((*it)->observer);
    }
    // Calls each observer, then drops them all, also when one throws.
    template <class Call>
    void ForEachThenClear(Call&& call) {
        struct ClearAtEnd {
            ObserverCore& core;
            ~ClearAtEnd() { core.Clear(); }
        } clearAtEnd{*this};
        ForEach([&](const Observer<T>& observer) {
            call(observer);
            return true;
        });
    }

private:
    struct Entry {
        uint64_t id;
        Observer<T> observer;
        bool removed;
    };
    using Entries = std::vector<std::unique_ptr<Entry>>;

    // Entries are kept in id order, since ids only grow and removal keeps the order.
    typename Entries::iterator Find(uint64_t id) {
        auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                   [](const std::unique_ptr<Entry>& entry, uint64_t key) { return entry->id < key; });
        return it != entries.end() && (*it)->id == id ? it : entries.end();
    }
    void Compact() {
        hasRemoved = false;
        Entries dropped;
        std::size_t kept = 0;
        for (auto& entry : entries) {
            if (entry->removed) {
                dropped.push_back(std::move(entry));
                continue;
            }
            if (&entries[kept] != &entry) entries[kept] = std::move(entry);
            ++kept;
        }
        entries.resize(kept);
    }  // `dropped` ends here, after the list is whole again

    // While any pass runs, removal only marks entries, so indices and running callbacks stay valid.
    struct Pass {
        explicit Pass(ObserverCore& core) : core(core) { ++core.depth; }
        ~Pass() {
            if (--core.depth == 0 && core.hasRemoved) core.Compact();
        }
        ObserverCore& core;
    };

    Entries entries;
    uint64_t nextId = 1;
    std::size_t live = 0;
    int depth = 0;
    bool hasRemoved = false;
};

template <class T>
class SubjectCore final : public ObserverCore<T> {
public:
    Subscription Subscribe(Observer<T> observer) override {
        if (state == State::Completed) {
            observer.OnCompleted();
            return Subscription();
        }
        if (state == State::Failed) {
            observer.OnError(error);
            return Subscription();
        }
        return this->Handle(this->Add(std::move(observer)));
    }

    void Next(const T& value) {
        if (state != State::Running) return;
        this->ForEach([&](const Observer<T>& observer) {
            observer.OnNext(value);
            return true;
        });
    }
    void Fail(std::exception_ptr failure) {
        if (state != State::Running) return;
        state = State::Failed;
        error = failure;
        this->ForEachThenClear([&](const Observer<T>& observer) { observer.OnError(failure); });
    }
    void Complete() {
        if (state != State::Running) return;
        state = State::Completed;
        this->ForEachThenClear([](const Observer<T>& observer) { observer.OnCompleted(); });
    }

private:
    enum class State { Running, Completed, Failed };
    State state = State::Running;
    std::exception_ptr error;
};

// The handle that subjects, properties and views share: what anyone may do with the stream.
template <class T, class Core>
class StreamHandle {
public:
    bool HasObservers() const { return core->HasObservers(); }
    Observable<T> AsObservable() const { return Observable<T>(core); }
    // The same overloads as Observable<T>::Subscribe.
    template <class... Args>
    Subscription Subscribe(Args&&... args) const {
        return AsObservable().Subscribe(std::forward<Args>(args)...);
    }

protected:
    explicit StreamHandle(std::shared_ptr<Core> core) : core(std::move(core)) {}
    StreamHandle(const StreamHandle&) = default;
    StreamHandle& operator=(const StreamHandle&) = default;
    ~StreamHandle() = default;

    std::shared_ptr<Core> core;
};

}  // namespace detail

// A stream that its owner feeds by hand.
//
// After OnCompleted or OnError the subject is over: later values are ignored and a new subscriber
// gets the end (or the error) at once. An observer may unsubscribe itself or others, subscribe new
// observers, raise values again or destroy the subject from inside a notification.
//
// Move-only. Moving hands the observers and streams over to the new subject; the moved-from subject
// is a fresh one without observers. Observables taken from a subject keep its core alive, but only
// the Subject object can raise values.
template <class T>
class Subject : public detail::StreamHandle<T, detail::SubjectCore<T>> {
    using Core = detail::SubjectCore<T>;

public:
    Subject() : detail::StreamHandle<T, Core>(std::make_shared<Core>()) {}
    Subject(Subject&& other) : detail::StreamHandle<T, Core>(std::exchange(other.core, std::make_shared<Core>())) {}
    Subject& operator=(Subject&& other) {
        if (this != &other) this->core = std::exchange(other.core, std::make_shared<Core>());
        return *this;
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Taken by value: observers see the same value even if one of them changes the caller's variable.
    void OnNext(T value) {
        auto keep = this->core;  // an observer may destroy this subject
        keep->Next(value);
    }
    void OnError(std::exception_ptr error) {
        auto keep = this->core;
        keep->Fail(std::move(error));
    }
    void OnCompleted() {
        auto keep = this->core;
        keep->Complete();
    }
};

}  // namespace engine
