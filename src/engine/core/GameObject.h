#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
// Builds a template's tree into its root: children, components and the components' fields.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Where a copy made by Instantiate is placed under its new parent.
enum class Placement {
    ResetLocal,      // local position 0, scale 1, no rotation
    KeepWorld,       // the original's world position, rotation and scale
    KeepLocal,       // the original's local values
};

// A node of the scene tree: a name, a tag, an active flag, ordered children and components.
class GameObject : public Object {
public:
    // Creates an empty active object as the last child of `parent`, or as a root.
    static Ref<GameObject> Create(std::string name, GameObject* parent = nullptr);
    // The same, with a RectTransform in place of the plain transform.
    static Ref<GameObject> CreateUI(std::string name, GameObject* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;

    Transform& GetTransform() const { return *transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    // Moves the object under `newParent` (a root when null) as its last child. With
    // `worldPositionStays` its world placement is kept, otherwise its local values are.
    // Refused, with a log line, when `newParent` is the object itself or one of its descendants.
    bool SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;

    int32_t ChildCount() const { return children.Count(); }
    GameObject* GetChild(int32_t index) const { return children.At(index); }
    GameObject* FirstChild() const { return children.Front(); }
    GameObject* LastChild() const { return children.Back(); }
    int32_t SiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // A descendant by a path of child names, "Panel/Title"; inactive children count.
    GameObject* Find(std::string_view path) const;
    // The first active object in the whole tree with this name, or with this tag; depth first, roots in order.
    static GameObject* FindByName(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Adding a transform type (a RectTransform) replaces the object's transform, keeping its local placement.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            auto replacement = std::make_unique<T>(std::forward<Args>(args)...);
            T& result = *replacement;
            ReplaceTransform(std::move(replacement));
            return result;
        } else {
            auto component = std::make_unique<T>(std::forward<Args>(args)...);
            T& result = *component;
            Attach(std::move(component));
            return result;
        }
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) result.push_back(match);
        return result;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const GameObject& node) {
            found = node.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        Visit(includeInactive, [&](const GameObject& node) {
            for (T* match : node.GetComponents<T>()) result.push_back(match);
            return true;
        });
        return result;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->parent)
            if (T* match = node->GetComponent<T>()) return match;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The builder that made this object, when a template builder did; Instantiate rebuilds with it.
    const std::shared_ptr<const TemplateBuilder>& Builder() const { return builder; }

private:
    friend class World;
    friend class Transform;
    friend class ChildList;
    friend Ref<GameObject> BuildObject(std::string, std::shared_ptr<const TemplateBuilder>, GameObject*);

    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    // Calls `visit` on this object and its descendants, depth first, until it returns false.
    bool Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void RefreshHierarchyActive();
    // The parent's children, or the roots.
    ChildList& Siblings() const;
    static GameObject* FindFirstActive(const std::function<bool(const GameObject&)>& match);

    GameObject* parent = nullptr;
    ChildList children;
    // Where this object sits in its parent's children or in the roots.
    std::size_t listSlot = SIZE_MAX;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    std::shared_ptr<const TemplateBuilder> builder;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool dying = false;
};

// Destroys an object or a component at the end of the current frame.
void Destroy(Object* object);
// Destroys an object or a component now: its hooks run at once, its handles read as empty at once,
// and its memory is freed once the callback that asked for it has returned.
void DestroyImmediate(Object* object);
// Destroys an object now, as DestroyImmediate does, but keeps its memory until the last holder of the
// result lets go, so that the fields of its components stay readable; its handles read as empty all
// the same. Null for an object already being destroyed.
std::shared_ptr<GameObject> DestroyImmediateKeeping(GameObject& object);

}  // namespace engine
