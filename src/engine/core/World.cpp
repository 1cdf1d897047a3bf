#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/core/ChildList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"

namespace engine {

namespace {

struct WorldState {
    ChildList roots;
    // Every component but transforms, in creation order; destroyed ones leave a null until compaction.
    std::vector<Component*> registry;
    std::vector<uint8_t> flags;
    std::size_t holes = 0;
    // Components that became enabled but have not started, in that order.
    std::vector<Ref<Component>> pendingStart;
    std::vector<Component*> pendingAwake;
    std::vector<Ref<Object>> destroyAtEndOfFrame;
    std::vector<std::unique_ptr<GameObject>> freeObjects;
    std::vector<std::unique_ptr<Component>> freeComponents;
    int32_t callbackDepth = 0;
    int32_t buildDepth = 0;
    // The lists of DestroyObjectNow, one pair a nesting level (hooks may destroy more), kept from call
    // to call so that destroying one object allocates nothing.
    struct DestroyLists {
        std::vector<GameObject*> nodes;
        std::vector<Ref<Component>> components;
    };
    std::vector<std::unique_ptr<DestroyLists>> destroyLists;
    std::size_t destroyDepth = 0;
};

WorldState& State() {
    static WorldState state;
    return state;
}

// Runs one hook; a hook that throws is logged and does not stop the frame.
// Callers hold a CallbackScope, so nothing the hook destroys is freed under it.
template <class Hook>
void Call(Component& component, const char* hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Logger::Error(std::string("exception in ") + typeid(component).name() + "::" + hookName + ": " + e.what());
    } catch (...) {
        Logger::Error(std::string("exception in ") + typeid(component).name() + "::" + hookName);
    }
}

}  // namespace

void World::CompactRegistry() {
    auto& state = State();
    if (state.holes == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.registry.size(); ++i) {
        Component* component = state.registry[i];
        if (!component) continue;
        component->registryIndex = static_cast<int32_t>(kept);
        state.flags[kept] = state.flags[i];
        state.registry[kept++] = component;
    }
    state.registry.resize(kept);
    state.flags.resize(kept);
    state.holes = 0;
}

namespace {

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (int32_t i = 0; i < object.ChildCount(); ++i) CollectSubtree(*object.GetChild(i), out);
}

}  // namespace

const ChildList& World::Roots() { return State().roots; }

ChildList& World::RootList() { return State().roots; }

int32_t World::ComponentCount() { return static_cast<int32_t>(State().registry.size() - State().holes); }

// ---- Scopes -------------------------------------------------------------------------------------

World::CallbackScope::CallbackScope() { ++State().callbackDepth; }

World::CallbackScope::~CallbackScope() {
    if (--State().callbackDepth == 0) FreePending();
}

// A build is also a callback scope: nothing made or destroyed during it is freed before it ends.
World::BuildScope::BuildScope() {
    ++State().buildDepth;
    ++State().callbackDepth;
}

World::BuildScope::~BuildScope() {
    auto& state = State();
    if (--state.buildDepth == 0) {
        // Awake hooks may build more templates; those join the end of the list.
        for (std::size_t i = 0; i < state.pendingAwake.size(); ++i) {
            Component* component = state.pendingAwake[i];
            component->building = false;
            if (!component->IsDestroyed()) ActivateComponent(*component);
        }
        state.pendingAwake.clear();
    }
    if (--state.callbackDepth == 0) FreePending();
}

// ---- Phases -------------------------------------------------------------------------------------

template <uint8_t Hook, class Invoke>
void World::RunHook(const char* hookName, Invoke invoke) {
    auto& state = State();
    // Components made during this pass join from the next one.
    const std::size_t count = state.registry.size();
    constexpr uint8_t mask = Hook | kLive;
    CallbackScope scope;
    // Most components have dropped the hook or are not live: eight flags are read at once, and skipped
    // together when none of them has both bits (the live bit shifted onto the hook's).
    constexpr uint64_t hookInEveryByte = uint64_t{Hook} * 0x0101010101010101ull;
    constexpr int liveToHook = std::countr_zero(unsigned{kLive}) - std::countr_zero(unsigned{Hook});
    for (std::size_t i = 0; i < count;) {
        if (i + 8 <= count) {
            uint64_t eight;
            std::memcpy(&eight, state.flags.data() + i, sizeof eight);
            if ((eight & (eight >> liveToHook) & hookInEveryByte) == 0) {
                i += 8;
                continue;
            }
        }
        if ((state.flags[i] & mask) == mask) {
            Component* c = state.registry[i];
            Call(*c, hookName, [&] { invoke(*c); });
        }
        ++i;
    }
}

void World::RunFixedUpdate() {
    RunHook<kFixedUpdateHook>("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
    auto& state = State();
    {
        CallbackScope scope;
        auto starting = std::move(state.pendingStart);
        state.pendingStart.clear();
        for (auto& c : starting) {
            if (!c || c->started || !c->enableCalled) continue;
            c->started = true;
            SetLive(*c, true);
            Call(*c, "Start", [&] { c->Start(); });
        }
    }
    RunHook<kUpdateHook>("Update", [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
    RunHook<kLateUpdateHook>("LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::RunEndOfFrame() {
    RunHook<kEndOfFrameHook>("OnEndOfFrame", [](Component& c) { c.OnEndOfFrame(); });
}

void World::DropHook(Component& component, uint8_t hook) {
    if (component.registryIndex >= 0) State().flags[component.registryIndex] &= static_cast<uint8_t>(~hook);
}

void World::SetLive(Component& component, bool live) {
    if (component.registryIndex < 0) return;
    uint8_t& flags = State().flags[component.registryIndex];
    flags = live ? (flags | kLive) : (flags & static_cast<uint8_t>(~kLive));
}

void World::RunDeferredDestroys() {
    auto& state = State();
    CallbackScope scope;
    // Destroys asked for by these destroys wait for the next frame's end.
    auto pending = std::move(state.destroyAtEndOfFrame);
    state.destroyAtEndOfFrame.clear();
    for (auto& object : pending)
        if (object) DestroyImmediate(object.Get());
    // No phase is walking the registry here, so its holes can close.
    if (state.holes > 0) CompactRegistry();
}

void World::SendToEnabled(const char* hookName, const std::function<void(Component&)>& send) {
    CallbackScope scope;
    auto& registry = State().registry;
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->enableCalled) Call(*c, hookName, [&] { send(*c); });
    }
}

void World::SendApplicationPause(bool paused) {
    SendToEnabled("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    SendToEnabled("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    SendToEnabled("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void World::DestroyAll() {
    CallbackScope scope;
    auto& state = State();
    state.freeObjects.reserve(state.freeObjects.size() + static_cast<std::size_t>(state.roots.Count()));
    // Newest roots first, so objects made at start-up outlive the ones they made.
    while (!state.roots.Empty()) DestroyObjectNow(*state.roots.Back());
    State().destroyAtEndOfFrame.clear();
}

void World::Reset() {
    DestroyAll();
    TaskScheduler::StopAll();
    FreePending();
    auto& state = State();
    state.registry.clear();
    state.flags.clear();
    state.pendingStart.clear();
    state.holes = 0;
    state.pendingAwake.clear();
    state.buildDepth = 0;
}

// ---- Tree and lifecycle -------------------------------------------------------------------------

void World::RegisterComponent(Component& component) {
    auto& state = State();
    component.registryIndex = static_cast<int32_t>(state.registry.size());
    state.registry.push_back(&component);
    state.flags.push_back(kAllHooks);
    if (state.buildDepth > 0) {
        component.building = true;
        state.pendingAwake.push_back(&component);
        return;
    }
    CallbackScope scope;
    ActivateComponent(component);
}

void World::ActivateComponent(Component& component) {
    if (component.building) return;
    CallbackScope scope;
    Ref<Component> alive(component);
    if (!component.GetGameObject().ActiveInHierarchy()) return;
    if (!component.awoken) {
        component.awoken = true;
        Call(component, "Awake", [&] { component.Awake(); });
        if (!alive) return;
    }
    if (component.enabled && !component.enableCalled && component.GetGameObject().ActiveInHierarchy()) {
        component.enableCalled = true;
        if (component.started) {
            SetLive(component, true);
        } else {
            State().pendingStart.emplace_back(&component);
        }
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void World::DeactivateComponent(Component& component) {
    if (!component.enableCalled) return;
    CallbackScope scope;
    component.enableCalled = false;
    SetLive(component, false);
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::OnHierarchyActiveChanged(GameObject& object, bool active) {
    CallbackScope scope;
    std::vector<Ref<Component>> affected;
    std::vector<GameObject*> nodes;
    CollectSubtree(object, nodes);
    for (GameObject* node : nodes)
        for (const auto& component : node->components)
            if (component.get() != node->transform) affected.emplace_back(component.get());
    for (auto& component : affected) {
        if (!component) continue;
        if (active) {
            ActivateComponent(*component);
        } else {
            DeactivateComponent(*component);
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) return;
    CallbackScope scope;
    GameObject& owner = component.GetGameObject();
    DeactivateComponent(component);
    if (component.awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    if (component.IsDestroyed()) return;
    StopHostedTasks(component);
    component.subscriptions.clear();
    if (component.registryIndex >= 0) {
        State().registry[component.registryIndex] = nullptr;
        State().flags[component.registryIndex] = 0;
        component.registryIndex = -1;
        ++State().holes;
    }
    component.MarkDestroyed();
    auto& list = owner.components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        State().freeComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DestroyObjectNow(GameObject& object) {
    if (object.dying) return;
    CallbackScope scope;
    // Leave the tree first, so nothing finds the object while its hooks run.
    std::unique_ptr<GameObject> owned = object.Siblings().Take(object);
    object.parent = nullptr;
    Transform::RectsChanged();

    auto& state = State();
    if (state.destroyDepth == state.destroyLists.size())
        state.destroyLists.push_back(std::make_unique<WorldState::DestroyLists>());
    WorldState::DestroyLists& lists = *state.destroyLists[state.destroyDepth++];
    // Emptied on the way out, also when a hook throws; a list grown by a large tree is given back.
    struct Emptying {
        WorldState& state;
        WorldState::DestroyLists& lists;
        ~Emptying() {
            constexpr std::size_t kept = 1024;
            lists.components.clear();
            lists.nodes.clear();
            if (lists.nodes.capacity() > kept) lists.nodes.shrink_to_fit();
            if (lists.components.capacity() > kept) lists.components.shrink_to_fit();
            --state.destroyDepth;
        }
    } emptying{state, lists};
    std::vector<GameObject*>& nodes = lists.nodes;
    CollectSubtree(object, nodes);
    for (GameObject* node : nodes) node->dying = true;

    std::vector<Ref<Component>>& components = lists.components;
    for (GameObject* node : nodes)
        for (const auto& c : node->components)
            if (c.get() != node->transform) components.emplace_back(c.get());
    for (auto& c : components)
        if (c) DeactivateComponent(*c);
    for (auto& c : components)
        if (c && c->awoken) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });

    // Hooks may have added children or components; take the tree as it is now.
    nodes.clear();
    CollectSubtree(object, nodes);
    for (GameObject* node : nodes) {
        for (const auto& c : node->components) {
            StopHostedTasks(*c);
            c->subscriptions.clear();
            if (c->registryIndex >= 0) {
                State().registry[c->registryIndex] = nullptr;
                State().flags[c->registryIndex] = 0;
                c->registryIndex = -1;
                ++State().holes;
            }
            c->MarkDestroyed();
        }
        node->MarkDestroyed();
    }
    if (owned) State().freeObjects.push_back(std::move(owned));
}

std::shared_ptr<GameObject> World::DestroyObjectKeeping(GameObject& object) {
    CallbackScope scope;  // nothing is freed before the object is taken off the list
    DestroyObjectNow(object);
    auto& pending = State().freeObjects;
    auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == pending.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    pending.erase(it);
    // The last holder hands it back to be freed like any destroyed object, never under a running hook.
    return std::shared_ptr<GameObject>(owned.release(), [](GameObject* kept) {
        CallbackScope freeing;
        State().freeObjects.emplace_back(kept);
    });
}

void World::FreePending() {
    auto& state = State();
    // Freeing runs destructors, which may destroy more; loop until nothing is left.
    while (!state.freeObjects.empty() || !state.freeComponents.empty()) {
        auto objects = std::move(state.freeObjects);
        auto components = std::move(state.freeComponents);
        state.freeObjects.clear();
        state.freeComponents.clear();
        ++state.callbackDepth;
        components.clear();
        objects.clear();
        --state.callbackDepth;
    }
}

void Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    State().destroyAtEndOfFrame.emplace_back(object);
}

std::shared_ptr<GameObject> DestroyImmediateKeeping(GameObject& object) { return World::DestroyObjectKeeping(object); }

void DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        World::DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component)) {
            Logger::Error("a transform cannot be destroyed; destroy its object");
            return;
        }
        World::DestroyComponentNow(*component);
    }
}

}  // namespace engine
