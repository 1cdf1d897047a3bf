/*
 * Applies the PC position in Awake, with z at 0, then disables itself on every layout.
 */
#include "ui/kit/screen/ResolutionPostion.h"

#include "engine/core/Transform.h"
#include "ui/kit/screen/ScreenMetrics.h"

namespace Tonvale {

void ResolutionPostion::Awake() {
    if (UI::ScreenMetrics::IsPC()) GetTransform().SetLocalPosition({VectorPcPostion.x, VectorPcPostion.y, 0.0f});
    SetEnabled(false);
}

}  // namespace Tonvale
