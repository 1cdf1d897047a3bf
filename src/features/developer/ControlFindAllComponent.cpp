/*
 * Renames matching scene objects to numbered markers and keeps each former name in a list, from
 * which the reset restores them.
 */
#include "features/developer/ControlFindAllComponent.h"

#include "engine/base/Format.h"
#include "engine/core/ChildList.h"
#include "engine/core/World.h"

void FindGameObject::ResetGameObjectName() const {
    if (GameObject) GameObject->name = GameObjectName;
}

void ControlFindAllComponent::AddGameObject(engine::GameObject& gameObject) {
    // The name is recorded before it is overwritten. The list's new size is the marker's number,
    // so numbering starts at 1 and starts over once a reset has emptied the list.
    FindGameObjectList.emplace_back(gameObject, gameObject.name);
    gameObject.name = engine::Format("{0}_{1}", FIND_OBJECT, FindGameObjectList.size());
}

void ControlFindAllComponent::ResetAllFindGameObjectName() {
    for (const FindGameObject& record : FindGameObjectList) record.ResetGameObjectName();
    FindGameObjectList.clear();
}

std::vector<engine::GameObject*> ControlFindAllComponent::GetSceneRootObjectList() {
    const engine::ChildList& roots = engine::World::Roots();
    std::vector<engine::GameObject*> list;
    list.reserve(static_cast<std::size_t>(roots.Count()));
    for (int32_t i = 0; i < roots.Count(); ++i)
        if (engine::GameObject* root = roots.At(i)) list.push_back(root);
    return list;
}
