/*
 * Builds and edits the scene tree, in which a node is owned by its parent's child list or by
 * World's root list, while parent links are plain pointers. SetActive and SetParent both go
 * through RefreshHierarchyActive, which settles the active flags of a subtree before World is
 * told. The searches by name and tag share Visit, a depth-first walk that its callback can stop.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

// The transform is always components.front(), and the raw pointer beside it is a shortcut to the
// same object; ReplaceTransform relies on that slot.
GameObject::GameObject(std::string name) : name(std::move(name)) {
    auto owned = std::unique_ptr<Transform>(new Transform());
    transform = owned.get();
    transform->owner = this;
    components.push_back(std::move(owned));
}

Ref<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // A parent that is being destroyed takes no new children, so the object becomes a root
    // instead.
    if (parent && parent->dying) parent = nullptr;
    if (parent) {
        object->parent = parent;
        object->activeInHierarchy = parent->activeInHierarchy;
        parent->children.Append(std::move(owned));
    } else {
        World::RootList().Append(std::move(owned));
    }
    return Ref<GameObject>(object);
}

Ref<GameObject> GameObject::CreateUI(std::string name, GameObject* parent) {
    auto object = Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    // The owner comes first because a RectTransform finds its parent through its game object, and
    // the copy may need the parent's rect.
    replacement->owner = this;
    replacement->CopyLocalFrom(*transform);
    // The old transform goes at once: nothing but this object can hold it yet, and it runs no hooks.
    transform = replacement.get();
    components.front() = std::move(replacement);
    Transform::RectsChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner = this;
    components.push_back(std::move(component));
    // Registered last, so that World meets a component that already has its owner and its place in
    // the list.
    World::RegisterComponent(attached);
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    Transform::RectsChanged();
    RefreshHierarchyActive();
}

void GameObject::RefreshHierarchyActive() {
    // Under an inactive parent a change of activeSelf leaves this false, so it ends here without
    // hooks.
    bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;
    // Every flag of the subtree changes before any hook runs, so hooks see a settled tree.
    Visit(true, [](const GameObject& node) {
        auto& mutableNode = const_cast<GameObject&>(node);
        // Visit reaches a parent before its children, so the parent's flag read here is already
        // the new one.
        mutableNode.activeInHierarchy = node.activeSelf && (!node.parent || node.parent->activeInHierarchy);
        return true;
    });
    World::OnHierarchyActiveChanged(*this, now);
}

// The search starts at the parent, so an object is not a child of itself; SetParent tests that
// case separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = parent; node; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Staying under the same parent counts as success and keeps the sibling order.
    if (newParent == parent) return true;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Logger::Error("cannot parent \"" + name + "\" under itself or its own descendant");
        return false;
    }
    if (dying || (newParent && newParent->dying)) return false;

    // The world placement has to be read before the move, since it depends on the old parent
    // chain.
    Vector3 worldPosition = transform->Position();
    Quaternion worldRotation = transform->Rotation();
    Vector3 worldScale = transform->LossyScale();

    // Siblings() follows the parent field: the object is taken from the old list before the field
    // changes and appended to the new one after. In between, the local pointer is its sole owner.
    std::unique_ptr<GameObject> owned = Siblings().Take(*this);
    if (!owned) return false;
    parent = newParent;
    Siblings().Append(std::move(owned));
    Transform::RectsChanged();

    if (worldPositionStays) {
        transform->SetPosition(worldPosition);
        transform->SetRotation(worldRotation);
        Vector3 parentScale = newParent ? newParent->transform->LossyScale() : Vector3::One();
        transform->SetLocalScale(Vector3::InverseScale(worldScale, parentScale));
    }
    RefreshHierarchyActive();
    return true;
}

ChildList& GameObject::Siblings() const { return parent ? parent->children : World::RootList(); }

int32_t GameObject::SiblingIndex() const { return Siblings().IndexOf(*this); }

void GameObject::SetSiblingIndex(int32_t index) { Siblings().Move(*this, index); }

// Follows one name per level: "Panel/Title" looks for "Panel" here, then for "Title" in it. The
// first child with a matching name is taken without trying later namesakes. An empty path gives
// null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (int32_t i = 0; i < node->ChildCount() && !next; ++i)
            if (GameObject* child = node->GetChild(i); child->name == part) next = child;
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

bool GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // An inactive node ends its own branch but not the walk, hence true; its descendants are
    // inactive too.
    if (!includeInactive && !activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (int32_t i = 0; i < ChildCount(); ++i)
        if (!GetChild(i)->Visit(includeInactive, visit)) return false;
    return true;
}

// Only active objects are found, depth first, roots in creation order.
GameObject* GameObject::FindFirstActive(const std::function<bool(const GameObject&)>& match) {
    GameObject* found = nullptr;
    const ChildList& roots = World::Roots();
    for (int32_t i = 0; i < roots.Count(); ++i) {
        bool goOn = roots.At(i)->Visit(false, [&](const GameObject& node) {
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
        // Never reports a match, so the walk goes on through all active objects and the vector
        // collects them.
        return false;
    });
    return result;
}

}  // namespace engine
