#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// The enabled components of one kind that a player system advances once a frame.
// Components may enable, disable or destroy each other while it walks them.
template <class T>
class ActiveSet {
public:
    void Add(T* item) {
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void Remove(T* item) { items.erase(std::remove(items.begin(), items.end(), item), items.end()); }
    void Clear() {
        items.clear();
        snapshot.clear();
    }

    template <class Step>
    void ForEach(Step step) {
        World::CallbackScope scope;
        snapshot.assign(items.begin(), items.end());
        for (auto& item : snapshot)
            if (item) step(*item);
        snapshot.clear();
    }

private:
    std::vector<T*> items;
    std::vector<Ref<T>> snapshot;
};

}  // namespace engine
