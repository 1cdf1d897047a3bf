/*
 * Keeps the cells of one grid parent: items are moved in from elsewhere, while blanks are made
 * here and recycled. Room is counted from the items' ItemSize alone, so blanks do not enter
 * GetItemsSize.
 */
#include "ui/kit/lists/ControlGridParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/kit/lists/ControlGridItemBase.h"

namespace Tonvale::UI {

engine::GameObject& ControlGridParent::GridObject() const {
    return GridLayoutGroup ? GridLayoutGroup->GetGameObject() : GetGameObject();
}

void ControlGridParent::SetUp(int32_t maxSize) {
    Size = maxSize;
    if (GridLayoutGroup) GridLayoutGroup->constraintCount = maxSize;
}

void ControlGridParent::AddItem(ControlGridItemBase& item) {
    engine::GameObject& object = item.GetGameObject();
    // The item keeps its local values on the move, so scale and position are reset next. It is not
    // activated here, so an item hidden by ResetParent has to be shown by its user.
    object.SetParent(&GridObject(), false);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    object.GetTransform().SetLocalPosition({});
    object.SetAsLastSibling();
    ControlItemList.emplace_back(&item);
}

void ControlGridParent::AddBlink(const engine::GameObject& blank) {
    // BlankIndex is both the count in use and the next entry to take: with two kept after a reset,
    // the third call makes a copy. An empty entry is refilled in place.
    const auto kept = static_cast<std::size_t>(BlankIndex);
    if (kept < BlankList.size() && BlankList[kept]) {
        BlankList[kept]->SetActive(true);
        // A kept blank still has its old place among the siblings and must move behind the item
        // just added.
        BlankList[kept]->SetAsLastSibling();
    } else {
        engine::Ref<engine::GameObject> made = engine::Instantiate(blank, &GridObject());
        made->GetTransform().SetLocalScale(engine::Vector3::One());
        made->SetActive(true);
        if (kept < BlankList.size())
            BlankList[kept] = made;
        else
            BlankList.push_back(made);
    }
    ++BlankIndex;
}

int32_t ControlGridParent::GetItemsSize() const {
    int32_t cells = 0;
    for (const auto& item : ControlItemList)
        if (item) cells += item->ItemSize;
    return cells;
}

void ControlGridParent::ResetParent() {
    BlankIndex = 0;
    for (const auto& item : ControlItemList)
        if (item) item->GetGameObject().SetActive(false);
    ControlItemList.clear();
    for (const auto& blank : BlankList)
        if (blank) blank->SetActive(false);
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
