#pragma once

#include "ui/kit/items/ControlItem.h"

namespace Tonvale::UI {

// The large slot of the item popup: the line it shows, drawn bigger than a reward row's slot.
class ControlItemTooltipDetail : public ControlItem {};

}  // namespace Tonvale::UI
