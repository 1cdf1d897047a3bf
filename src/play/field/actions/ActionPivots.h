#pragma once

#include <vector>

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// The first record of `list` for `step`, or an empty one.
template <class Pivot, class Step>
Pivot FindActionPivot(const std::vector<Pivot>& list, Step step) {
    for (const auto& entry : list)
        if (entry.type == step) return entry;
    return Pivot{};
}

// Moves `rect` under `parent` (when there is one, local placement kept) and lets it fill its parent.
void PlaceActionRect(engine::RectTransform* rect, engine::RectTransform* parent);

}  // namespace Tonvale::UI
