#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ChildList;
class Component;
class GameObject;
class TaskJob;

// The live scene tree and the order of its hooks. Hosts drive the phases; game code uses GameObject.
class World {
public:
    // Root objects, in creation order.
    static const ChildList& Roots();
    static int32_t ComponentCount();

    // ---- Frame phases, called by the host in this order ----
    static void RunFixedUpdate();
    // Start for every component that has not started, then Update.
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunEndOfFrame();
    // The destroys asked for during the frame.
    static void RunDeferredDestroys();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    // Destroys every object now (shutdown and test reset).
    static void DestroyAll();
    static void Reset();

    // While one is alive, objects destroyed "now" are kept in memory; the outermost one frees them.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };
    // While one is alive, new components wait; the outermost one runs their Awake and OnEnable in
    // creation order, once the whole tree has been wired.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // ---- Engine internals: GameObject, Component and the task scheduler call these ----
    // Per-component flags, kept densely beside the registry so the phases skip idle components
    // without touching them.
    static constexpr uint8_t kUpdateHook = 1;
    static constexpr uint8_t kFixedUpdateHook = 2;
    static constexpr uint8_t kLateUpdateHook = 4;
    static constexpr uint8_t kEndOfFrameHook = 8;
    static constexpr uint8_t kAllHooks = 15;
    // Started, enabled and active: the per-frame hooks run.
    static constexpr uint8_t kLive = 16;
    static void DropHook(Component& component, uint8_t hook);
    static ChildList& RootList();
    static void RegisterComponent(Component& component);
    static void ActivateComponent(Component& component);
    static void DeactivateComponent(Component& component);
    static void OnHierarchyActiveChanged(GameObject& object, bool active);
    static void DestroyObjectNow(GameObject& object);
    static std::shared_ptr<GameObject> DestroyObjectKeeping(GameObject& object);
    static void DestroyComponentNow(Component& component);
    static void HostTask(Component& component, const std::shared_ptr<TaskJob>& job);
    static void StopHostedTasks(Component& component);
    // The component's hosted tasks no longer count their ends on it (it is going away).
    static void ForgetHostedTasks(Component& component);
    // A task the component hosts has ended.
    static void HostedTaskEnded(Component& component) { ++component.endedTasks; }
    static void FreePending();
    static void CompactRegistry();
    static void SendToEnabled(const char* hookName, const std::function<void(Component&)>& send);
    static void SetLive(Component& component, bool live);
    template <uint8_t Hook, class Invoke>
    static void RunHook(const char* hookName, Invoke invoke);
};

}  // namespace engine
