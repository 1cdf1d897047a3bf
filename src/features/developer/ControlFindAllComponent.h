#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One renamed object and the name it had before.
class FindGameObject {
public:
    FindGameObject(engine::GameObject& gameObject, std::string name) : GameObject(&gameObject), GameObjectName(std::move(name)) {}
    // Gives the object its name back; nothing when it is gone.
    void ResetGameObjectName() const;

    engine::Ref<engine::GameObject> GameObject;
    std::string GameObjectName;
};

// Marks the objects of the scene that carry a component of one type and not of another by renaming them
// FIND_OBJECT_1, FIND_OBJECT_2, ..., and later gives them their names back.
class ControlFindAllComponent : public engine::Component {
public:
    static constexpr std::string_view FIND_OBJECT = "FIND_OBJECT";

    // Every component T1 under the scene's roots, inactive objects included, that is not also a T2 marks
    // its object; an object with two such components is marked twice.
    template <class T1, class T2>
    void FindAllComponent() {
        for (engine::GameObject* root : GetSceneRootObjectList())
            for (T1* component : root->GetComponentsInChildren<T1>(true))
                if (dynamic_cast<T2*>(component) == nullptr) AddGameObject(component->GetGameObject());
    }
    void AddGameObject(engine::GameObject& gameObject);
    // Restores the names in the order they were recorded and empties the list.
    void ResetAllFindGameObjectName();
    static std::vector<engine::GameObject*> GetSceneRootObjectList();

    std::vector<FindGameObject> FindGameObjectList;
};
