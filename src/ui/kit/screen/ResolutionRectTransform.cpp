#include "ui/kit/widgets/ResolutionRectTransform.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/kit/widgets/ResolutionRectScale.h"
#include "ui/kit/widgets/ScreenMetrics.h"

namespace Tonvale {

void ResolutionRectTransform::SetResoultionRectTransform() {
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!rect) return;
    const float canvasWidth = UI::ScreenMetrics::Width();
    if (ResolutionRectScale::IsLargeReferenceShape(canvasWidth, UI::ScreenMetrics::Height()))
        rect->SetSizeDelta(rect->SizeDelta() * (canvasWidth / UI::ScreenMetrics::MobileDefaultWidth));
    if (!IsMaxSize) return;
    const engine::Vector2 size = rect->SizeDelta();
    if (size.x > MaxFloat && size.x != 0.0f) rect->SetSizeDelta({MaxFloat, size.y * MaxFloat / size.x});
}

}  // namespace Tonvale
