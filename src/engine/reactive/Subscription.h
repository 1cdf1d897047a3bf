#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Component;

// An RAII handle on a subscription: it ends when the handle is disposed or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            unsubscribe = std::exchange(other.unsubscribe, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto end = std::exchange(unsubscribe, nullptr)) end();
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe); }

    // Hands the subscription to a component; it ends when the component is destroyed.
    void AddTo(Component& owner);

private:
    std::function<void()> unsubscribe;
};

// Several subscriptions that end together: `subscriptions += subject.Subscribe(...)`.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    ~Subscriptions() { Clear(); }

    Subscriptions& operator+=(Subscription subscription) {
        items.push_back(std::move(subscription));
        return *this;
    }
    // Ends every subscription, newest first.
    void Clear() {
        while (!items.empty()) {
            auto last = std::move(items.back());
            items.pop_back();
        }
    }
    bool Empty() const { return items.empty(); }
    std::size_t Size() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

}  // namespace engine
