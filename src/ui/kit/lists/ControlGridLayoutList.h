#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
class HorizontalOrVerticalLayoutGroup;
class ScrollRect;
}  // namespace engine

class ControlGridItemBase;

namespace Tonvale::UI {

class ControlGridParent;

// A scrolling grid of items of different sizes: the content is a row (or column) layout of grid
// parents of a fixed number of cells, and an item n cells wide takes its cell and n - 1 blank cells
// of the same parent. Items never split across parents.
class ControlGridLayoutList : public engine::Component {
public:
    // The scroll view whose content holds the parents, and the content's layout.
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> ContentLayout;
    engine::Ref<ControlGridParent> ParentTemplate;
    engine::Ref<engine::GameObject> BlankTemplate;
    // The parents made so far, in order; never destroyed.
    std::vector<engine::Ref<ControlGridParent>> ControlGridParentList;
    // Cells a parent.
    int32_t parentMaxItemSize = 0;
    int32_t currentParentIndex = 0;
    engine::Vector2 parentSize;

    // Measures a one-cell sample item: the cells a parent, the parents' size and the content's padding
    // that centres them across the scroll direction.
    void SetUp(const ControlGridItemBase& item);
    void AddItem(ControlGridItemBase& item);
    // The next item starts a new parent.
    void NextParentIndex() { ++currentParentIndex; }
    // Empties every parent and starts again at the first.
    void ResetGridLayout();
    // To the top of a vertical view and the left end of a horizontal one.
    void ResetScrollPostion();

private:
    bool CurrentParentHasRoom(int32_t cells) const;
    ControlGridParent* MakeParent();
};

}  // namespace Tonvale::UI
