#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/Subscription.h"
#include "frame/settings/UserConfig.h"

namespace Tonvale {

// A component that wraps one engine component of its object (T2) and redraws itself whenever one of
// the settings it listens to changes, by replaying its callbacks. T1 is the subclass itself, so that
// the calls chain: `text.AddListen(UserConfigs::Vfx).AddAction(...)`.
template <class T1, class T2>
class UIComponent : public engine::Component {
public:
    // The wrapped component of the same object, fetched once and kept.
    T2* Component() {
        if (!component) component = GetGameObject().template GetComponent<T2>();
        return component;
    }

    // Replays every callback after each change of `bindable`, until this component is destroyed.
    T1& AddListen(UserConfig::IBindable& bindable) {
        bindables.push_back(&bindable);
        subscriptions.push_back(bindable.DataChanged([this](UserConfig::IBindable& sender) { Bindable_DataChanged(sender); }));
        return Self();
    }
    // Keeps the callback and calls it once at once.
    T1& AddAction(std::function<void(T1&)> action) {
        actions.push_back(std::move(action));
        actions.back()(Self());
        return Self();
    }
    T1& SetActive(bool active) {
        GetGameObject().SetActive(active);
        return Self();
    }

    // Every callback in the order added; each reads the current setting values itself.
    void Bindable_DataChanged(UserConfig::IBindable& /*sender*/) {
        // A callback may add another; the copy runs the ones present now.
        const std::vector<std::function<void(T1&)>> current = actions;
        for (const auto& action : current) action(Self());
    }

protected:
    // Settings live for the whole run: they must not keep calling a destroyed component.
    void OnDestroy() override {
        subscriptions.clear();
        bindables.clear();
    }

    T1& Self() { return static_cast<T1&>(*this); }

    T2* component = nullptr;
    std::vector<UserConfig::IBindable*> bindables;
    std::vector<std::function<void(T1&)>> actions;

private:
    // One per entry of `bindables`, in the same order.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Tonvale
