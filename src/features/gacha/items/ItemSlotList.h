#pragma once

#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace Tonvale::UI {

class ControlItem;

// A shown copy of the slot template under the scroll's content (position zero, scale one) that opens
// the floating tooltip when tapped; none without the template or the content.
engine::Ref<ControlItem> AddItemSlot(const engine::Ref<ControlItem>& itemTemplate, const engine::Ref<engine::ScrollRect>& scroll);

}  // namespace Tonvale::UI
