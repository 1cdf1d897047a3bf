#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class GameObject;
class Transform;
class World;
class TaskJob;
template <class T>
class Task;
class TaskHandle;

// Behaviour attached to a game object. The hooks run on the main thread in creation order;
// a hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs a task hosted on this component: it ends when the component is destroyed or StopAllTasks is called.
    TaskHandle StartTask(Task<void> task);
    void StopAllTasks();
    // Ends a subscription together with this component.
    void AddSubscription(Subscription subscription);

protected:
    Component() = default;

    // Called once, after the object's template has been built, while the object is active.
    virtual void Awake() {}
    // Called each time the component becomes enabled and active.
    virtual void OnEnable() {}
    // Called each time the component stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Called once, before the first Update.
    virtual void Start() {}
    // Called once a frame. Never call the base version: it opts the component out of the hook.
    virtual void Update();
    // Called at every fixed step; Time::DeltaTime() is the fixed step inside it.
    virtual void FixedUpdate();
    // Called once a frame after every Update and the tasks.
    virtual void LateUpdate();
    // Called at the end of every frame, before deferred destroys.
    virtual void OnEndOfFrame();
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Called once when the component or its object is destroyed.
    virtual void OnDestroy() {}
    // Called on a copy made by Instantiate, after it was built and before Awake, to carry state the
    // template builder does not set.
    virtual void CopyFrom(const Component& /*original*/) {}

private:
    friend class World;
    friend class GameObject;
    friend struct TemplateAccess;


    GameObject* owner = nullptr;
    std::vector<std::shared_ptr<TaskJob>> tasks;
    // How many of `tasks` have ended: the list is swept of them only when there are any.
    std::size_t endedTasks = 0;
    std::vector<Subscription> subscriptions;
    int32_t registryIndex = -1;
    bool enabled = true;
    bool awoken = false;
    bool building = false;
    bool enableCalled = false;
    bool started = false;
};

}  // namespace engine
