/*
 * Clones the slot template under the scroll's content, resets its placement and switches its
 * tooltip on for the caller to fill. The result is empty when an input, the clone or its
 * ControlItem is absent, so callers test it before use.
 */
#include "features/gacha/items/ItemSlotList.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "ui/kit/items/ControlItem.h"

namespace Tonvale::UI {

engine::Ref<ControlItem> AddItemSlot(const engine::Ref<ControlItem>& itemTemplate, const engine::Ref<engine::ScrollRect>& scroll) {
    if (!itemTemplate || !scroll || !scroll->content) return {};
    engine::Ref<engine::GameObject> made = engine::Instantiate(itemTemplate->GetGameObject(), &scroll->content->GetGameObject());
    if (!made) return {};
    made->SetActive(true);
    if (auto* rect = engine::RectTransformOf(*made)) {
        // Overwriting position and scale keeps the template's own placement out of the new slot.
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    engine::Ref<ControlItem> slot = made->GetComponent<ControlItem>();
    if (slot) slot->IsShowItemTooltip = true;
    return slot;
}

}  // namespace Tonvale::UI
