#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

class ControlGridItemBase;

namespace Tonvale::UI {

// One row or column of a grid layout list: a grid of `Size` cells holding items and the blank cells
// that pad the items wider than one cell.
class ControlGridParent : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> GridLayoutGroup;
    // The items in it, in order.
    std::vector<engine::Ref<ControlGridItemBase>> ControlItemList;
    // Blank cells, kept for reuse.
    std::vector<engine::Ref<engine::GameObject>> BlankList;
    int32_t Size = 0;
    // Blank cells in use.
    int32_t BlankIndex = 0;

    void SetUp(int32_t maxSize);
    // Moves `item` under the grid, last.
    void AddItem(ControlGridItemBase& item);
    // One more blank cell: a kept one again, or a new copy of `blank`.
    void AddBlink(const engine::GameObject& blank);
    // The cells its items take.
    int32_t GetItemsSize() const;
    // Empties and hides the parent; its items stay where they are, its blanks are kept.
    void ResetParent();

private:
    engine::GameObject& GridObject() const;
};

}  // namespace Tonvale::UI
