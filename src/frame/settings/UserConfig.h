#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Preferences.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

namespace Tonvale::UserConfig {

class IBindable;
using BindableChangedHandler = std::function<void(IBindable& sender)>;

// Something UI components bind to: it tells its handlers whenever it was written.
class IBindable {
public:
    virtual ~IBindable() = default;
    // Adds a handler; ending the returned subscription removes it again.
    virtual engine::Subscription DataChanged(BindableChangedHandler handler) = 0;
};

template <class T>
using UserConfigChangedEvent = engine::Subject<T>;

namespace detail {

// Every entry alive, in construction order, so the table's observers can be dropped between runs.
class UserConfigRegistry {
public:
    virtual void ClearObservers() = 0;
    // Never destroyed: entries leave it from their own destructors at exit, in whatever order the
    // shared objects holding them are finalised.
    static std::vector<UserConfigRegistry*>& All() {
        static auto* all = new std::vector<UserConfigRegistry*>();
        return *all;
    }

protected:
    UserConfigRegistry() { All().push_back(this); }
    ~UserConfigRegistry() { std::erase(All(), this); }
};

}  // namespace detail

// A typed setting: a preference key with a default. Reads always go to the preference store; every write
// is stored and announced at once, also when the value did not change (the store then writes nothing). The
// store commits the frame's writes at its end and checkpoints off the frame, so a write syncs no disk.
template <class T>
class UserConfig : public IBindable, private detail::UserConfigRegistry {
public:
    UserConfig(std::string key, T defaultValue) : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}
    UserConfig(const UserConfig&) = delete;
    UserConfig& operator=(const UserConfig&) = delete;

    engine::Subscription DataChanged(BindableChangedHandler handler) override {
        return dataChanged.Subscribe([handler = std::move(handler)](IBindable* sender) { handler(*sender); });
    }

    // The stored value, or DefaultValue while the key is absent.
    virtual T Value() const = 0;
    // Writes the key, then raises DataChanged and OnDataChanged with what now reads back.
    virtual void SetValue(T value) {
        Store(value);
        Written();
    }
    void Reset() { SetValue(DefaultValue); }
    engine::Observable<T> OnDataChangedAsObservable() const { return OnDataChanged.AsObservable(); }

    const std::string Key;
    T DefaultValue;
    UserConfigChangedEvent<T> OnDataChanged;

protected:
    // Puts value into the preference store under Key.
    virtual void Store(const T& value) = 0;
    // Notifies; for writes that bypass Store (a deleted key).
    void Written() {
        if (dataChanged.HasObservers()) dataChanged.OnNext(this);
        OnDataChanged.OnNext(Value());
    }

private:
    void ClearObservers() override {
        dataChanged = engine::Subject<IBindable*>();
        OnDataChanged = UserConfigChangedEvent<T>();
    }

    engine::Subject<IBindable*> dataChanged;
};

}  // namespace Tonvale::UserConfig
