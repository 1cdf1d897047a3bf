#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

namespace engine {

namespace detail {

template <class T>
class PropertyCore final : public ObserverCore<T> {
public:
    explicit PropertyCore(T value) : value(std::move(value)) {}

    // A new observer gets the current value at once.
    Subscription Subscribe(Observer<T> observer) override {
        const uint64_t id = this->Add(std::move(observer));
        Subscription subscription = this->Handle(id);  // removes the observer again if its first call throws
        const T current = value;                        // the observer may change the value from its first call
        this->ForOne(id, [&](const Observer<T>& added) { added.OnNext(current); });
        return subscription;
    }

    void Publish(T next) {
        const uint64_t publishing = ++version;
        if (!this->HasObservers()) {
            value = std::move(next);
            return;
        }
        value = next;
        // A value set from inside this pass has already reached every observer through its own pass;
        // going on would hand them this older value after the newer one.
        this->ForEach([&](const Observer<T>& observer) {
            observer.OnNext(next);
            return version == publishing;
        });
    }

    T value;

private:
    uint64_t version = 0;
};

// What a property and its read-only views share. Its streams and subscribers get the current value at
// once, then every change. Not copyable on its own, so a property cannot be sliced into a reader and
// re-pointed through it.
template <class T>
class PropertyReader : public StreamHandle<T, PropertyCore<T>> {
public:
    // The current value; the reference is valid until the next change.
    const T& Value() const { return this->core->value; }

protected:
    using StreamHandle<T, PropertyCore<T>>::StreamHandle;
    PropertyReader(const PropertyReader&) = default;
    PropertyReader& operator=(const PropertyReader&) = default;
    ~PropertyReader() = default;
};

}  // namespace detail

// An equality policy under which every value is new, so every SetValue notifies.
struct NeverEqual {
    template <class V>
    bool operator()(const V&, const V&) const {
        return false;
    }
};

template <class T, class Equal>
class ReactiveProperty;

// A view of a property that can read and observe but not change it. It shares the property's state,
// so it stays valid (with the last value) after the property is gone. Copies are views of the same
// property; a moved-from view still is one.
template <class T>
class ReadOnlyReactiveProperty : public detail::PropertyReader<T> {
public:
    // Implicit, so a property can be handed out where a view is expected.
    template <class Equal>
    ReadOnlyReactiveProperty(const ReactiveProperty<T, Equal>& property) : detail::PropertyReader<T>(property.core) {}
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = default;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = default;
};

// A value that others observe: subscribers get the current value at once, then each change.
//
// SetValue notifies only when `Equal` (operator== by default) says the new value differs. For
// std::shared_ptr that is pointer identity: a new object notifies even when equal in content, the same
// object does not. Use ReactivePropertyAlwaysNotify (the NeverEqual policy) to notify on every SetValue.
//
// Move-only. Moving hands the observers, views and streams over to the new property; the moved-from
// property keeps a copy of the value and has no observers.
template <class T, class Equal = std::equal_to<T>>
class ReactiveProperty : public detail::PropertyReader<T> {
public:
    ReactiveProperty() : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial, Equal equal = Equal())
        : detail::PropertyReader<T>(std::make_shared<Core>(std::move(initial))), equal(std::move(equal)) {}
    ReactiveProperty(ReactiveProperty&& other) : detail::PropertyReader<T>(other), equal(other.equal) {
        other.core = std::make_shared<Core>(this->core->value);
    }
    ReactiveProperty& operator=(ReactiveProperty&& other) {
        if (this == &other) return *this;
        this->core = std::exchange(other.core, std::make_shared<Core>(other.core->value));
        equal = other.equal;
        return *this;
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    // Observers are told only when the value changed by `Equal`.
    void SetValue(T value) {
        if (equal(this->core->value, value)) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto keep = this->core;  // an observer may destroy this property
        keep->Publish(std::move(value));
    }

    ReadOnlyReactiveProperty<T> ToReadOnly() const { return ReadOnlyReactiveProperty<T>(*this); }

private:
    using Core = detail::PropertyCore<T>;
    friend class ReadOnlyReactiveProperty<T>;

    [[no_unique_address]] Equal equal;
};

// A property that notifies on every SetValue, also with an equal value.
template <class T>
using ReactivePropertyAlwaysNotify = ReactiveProperty<T, NeverEqual>;

}  // namespace engine
