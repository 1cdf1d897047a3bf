#include "ui/kit/widgets/ResolutionPostion.h"

#include "engine/Transform.h"
#include "ui/kit/widgets/ScreenMetrics.h"

namespace Tonvale {

void ResolutionPostion::Awake() {
    if (UI::ScreenMetrics::IsPC()) GetTransform().SetLocalPosition({VectorPcPostion.x, VectorPcPostion.y, 0.0f});
    SetEnabled(false);
}

}  // namespace Tonvale
