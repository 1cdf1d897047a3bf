#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"

namespace VodiVoza::UI {

// Hands out item views of component type T under a content rectangle and takes them all back at once.
// Hidden views come back first in, first out, so a redraw of the same rows reuses each view for the
// same row; views are made only when none is waiting and are never destroyed.
template <class T>
class ControlItemPooling {
public:
    ControlItemPooling(engine::Ref<T> itemTemplate, engine::Ref<engine::RectTransform> content,
                       std::function<void(T&)> init = {})
        : itemTemplate(std::move(itemTemplate)), RectContent(std::move(content)), actionInit(std::move(init)) {}

    // A view: the oldest hidden one, shown again and put last among its siblings, or a new one.
    T* GetItem() {
        T* item = TakePooled();
        if (item) {
            item->GetGameObject().SetActive(true);
            item->GetGameObject().SetAsLastSibling();
        } else {
            item = MakeItem();
            if (!item) return nullptr;
        }
        activeItemList.emplace_back(item);
        return item;
    }
    // Hides every view handed out and keeps it for reuse.
    void HideAllItems() {
        for (const auto& item : activeItemList) {
            if (!item) continue;
            item->GetGameObject().SetActive(false);
            pooledItemList.push_back(item);
        }
        activeItemList.clear();
    }
    // The views handed out, in the order they were.
    const std::vector<engine::Ref<T>>& GetItemList() const { return activeItemList; }

    engine::Ref<T> itemTemplate;
    engine::Ref<engine::RectTransform> RectContent;
    // Run once on every new view.
    std::function<void(T&)> actionInit;
    std::vector<engine::Ref<T>> activeItemList;
    // Oldest first; taken from the front.
    std::deque<engine::Ref<T>> pooledItemList;

private:
    T* TakePooled() {
        while (!pooledItemList.empty()) {
            engine::Ref<T> item = pooledItemList.front();
            pooledItemList.pop_front();
            // One destroyed from outside (by its scene) is passed over.
            if (item) return item.Get();
        }
        return nullptr;
    }
    T* MakeItem() {
        if (!itemTemplate || !RectContent) return nullptr;
        engine::Ref<engine::GameObject> object =
            engine::Instantiate(itemTemplate->GetGameObject(), &RectContent->GetGameObject());
        object->GetTransform().SetLocalScale(engine::Vector3::One());
        T* item = object->template GetComponent<T>();
        if (item && actionInit) actionInit(*item);
        return item;
    }
};

}  // namespace VodiVoza::UI
