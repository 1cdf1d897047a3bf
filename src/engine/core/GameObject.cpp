#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)) {
    auto owned = std::unique_ptr<Transform>(new Transform());
    transform = owned.get();
    transform->owner = this;
    components.push_back(std::move(owned));
}

Ref<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent && parent->dying) parent = nullptr;
    if (parent) {
        object->parent = parent;
        object->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(owned));
    } else {
        World::AddRoot(std::move(owned));
    }
    return Ref<GameObject>(object);
}

Ref<GameObject> GameObject::CreateUI(std::string name, GameObject* parent) {
    auto object = Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    replacement->owner = this;
    replacement->CopyLocalFrom(*transform);
    // The old transform goes at once: nothing but this object can hold it yet, and it runs no hooks.
    transform = replacement.get();
    components.front() = std::move(replacement);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner = this;
    components.push_back(std::move(component));
    World::RegisterComponent(attached);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    // Every flag of the subtree changes before any hook runs, so hooks see a settled tree.
    Visit(true, [](const GameObject& node) {
        auto& mutableNode = const_cast<GameObject&>(node);
        mutableNode.activeInHierarchy = node.activeSelf && (!node.parent || node.parent->activeInHierarchy);
        return true;
    });
    World::OnHierarchyActiveChanged(*this, now);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = parent; node; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return true;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Logger::Error("cannot parent \"" + name + "\" under itself or its own descendant");
        return false;
    }
    if (dying || (newParent && newParent->dying)) return false;

    Vector3 worldPosition = transform->Position();
    Quaternion worldRotation = transform->Rotation();
    Vector3 worldScale = transform->LossyScale();

    std::unique_ptr<GameObject> owned;
    if (parent) {
        auto& siblings = parent->children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = World::TakeRoot(*this);
    }
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(owned));
    } else {
        World::AddRoot(std::move(owned));
    }

    if (worldPositionStays) {
        transform->SetPosition(worldPosition);
        transform->SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->transform->LossyScale() : Vector3::One();
        transform->SetLocalScale(Vector3::InverseScale(worldScale, parentScale));
    }
    RefreshHierarchyActive();
    return true;
}

GameObject* GameObject::GetChild(int32_t index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)].get();
}

int32_t GameObject::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : World::Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int32_t>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int32_t index) {
    auto& siblings = parent ? parent->children : const_cast<std::vector<std::unique_ptr<GameObject>>&>(World::Roots());
    int32_t current = SiblingIndex();
    int32_t last = static_cast<int32_t>(siblings.size()) - 1;
    int32_t target = std::clamp(index, 0, last);
    if (target == current) return;
    auto owned = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(owned));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children)
        if (!child->Visit(includeInactive, visit)) return false;
    return true;
}

// Only active objects are found, depth first, roots in creation order.
GameObject* GameObject::FindFirstActive(const std::function<bool(const GameObject&)>& match) {
    GameObject* found = nullptr;
    for (const auto& root : World::Roots()) {
        bool goOn = root->Visit(false, [&](const GameObject& node) {
            if (!match(node)) return true;
            found = const_cast<GameObject*>(&node);
            return false;
        });
        if (!goOn) break;
    }
    return found;
}

GameObject* GameObject::FindByName(std::string_view wanted) {
    return FindFirstActive([&](const GameObject& node) { return node.name == wanted; });
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    return FindFirstActive([&](const GameObject& node) { return node.tag == wanted; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view wanted) {
    std::vector<GameObject*> result;
    FindFirstActive([&](const GameObject& node) {
        if (node.tag == wanted) result.push_back(const_cast<GameObject*>(&node));
        return false;
    });
    return result;
}

}  // namespace engine
