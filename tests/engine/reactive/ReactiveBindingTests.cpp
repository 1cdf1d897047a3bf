#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"
#include "engine/core/World.h"
#include "engine/reactive/Reactive.h"

using namespace engine;

namespace {

struct Listener : Component {
    int32_t seen = 0;
};

// A subscription handed to a component ends with it, so a destroyed component is never called.
TEST(ReactiveBinding, SubscriptionsEndWithTheirComponent) {
    TestHost host;
    ReactiveProperty<int32_t> value(1);
    auto go = GameObject::Create("listener");
    auto& listener = go->AddComponent<Listener>();
    Ref<Listener> alive(listener);
    value.Subscribe([&listener](int32_t v) { listener.seen = v; }).AddTo(listener);
    EXPECT_EQ(listener.seen, 1);
    value.SetValue(2);
    EXPECT_EQ(alive->seen, 2);
    EXPECT_TRUE(value.HasObservers());

    DestroyImmediate(go);
    EXPECT_FALSE(value.HasObservers());
    value.SetValue(3);  // would write into freed memory if the subscription had outlived it
    EXPECT_FALSE(alive);
}

TEST(ReactiveBinding, ThrottleRunsOnTheHostsFrames) {
    TestHost host(0.1);
    Subject<int32_t> typed;
    std::vector<int32_t> settled;
    auto subscription = typed.AsObservable().Throttle(0.25).Subscribe([&](int32_t v) { settled.push_back(v); });
    typed.OnNext(1);
    host.Step();
    typed.OnNext(2);
    host.Step(2);
    EXPECT_TRUE(settled.empty());
    host.Step(2);
    EXPECT_EQ(settled, (std::vector<int32_t>{2}));
}

}  // namespace
