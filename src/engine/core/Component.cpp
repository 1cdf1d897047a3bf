/*
 * Connects a component to the world that runs its hooks and to the tasks and subscriptions tied to
 * it. Default frame hooks opt out on their first call, and enabling or disabling goes through
 * World once the component has a registry index.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() { World::ForgetHostedTasks(*this); }

// The base hooks tell the world that this class has no such hook, so the loop stops calling it.
void Component::Update() { World::DropHook(*this, World::kUpdateHook); }
void Component::FixedUpdate() { World::DropHook(*this, World::kFixedUpdateHook); }
void Component::LateUpdate() { World::DropHook(*this, World::kLateUpdateHook); }
void Component::OnEndOfFrame() { World::DropHook(*this, World::kEndOfFrameHook); }

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // The flag changes before World is called, so hooks run from there already read the new value.
    enabled = value;
    // With a negative index only the flag is recorded.
    if (registryIndex < 0) return;
    if (value) {
        World::CallbackScope scope;
        World::ActivateComponent(*this);
    } else {
        World::DeactivateComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy() && !IsDestroyed(); }

TaskHandle Component::StartTask(Task<void> task) {
    RunOptions options;
    options.owner = this;
    return Run(std::move(task), std::move(options));
}

void Component::StopAllTasks() { World::StopHostedTasks(*this); }

void Component::AddSubscription(Subscription subscription) {
    // A destroyed component stores no further subscriptions.
    if (IsDestroyed()) return;
    subscriptions.push_back(std::move(subscription));
}

void Subscription::AddTo(Component& owner) { owner.AddSubscription(std::move(*this)); }

}  // namespace engine
