/*
 * Applies the growth of ResolutionRectScale to the rect's size instead of its scale, then an
 * optional width limit.
 */
#include "ui/kit/screen/ResolutionRectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/screen/ResolutionRectScale.h"
#include "ui/kit/screen/ScreenMetrics.h"

namespace Tonvale {

void ResolutionRectTransform::SetResoultionRectTransform() {
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!rect) return;
    const float canvasWidth = UI::ScreenMetrics::Width();
    if (ResolutionRectScale::IsLargeReferenceShape(canvasWidth, UI::ScreenMetrics::Height()))
        rect->SetSizeDelta(rect->SizeDelta() * (canvasWidth / UI::ScreenMetrics::MobileDefaultWidth));
    // The limit also holds on canvases that caused no growth. It keeps the proportions: 900 x 450
    // with MaxFloat 800 becomes 800 x 400.
    if (!IsMaxSize) return;
    const engine::Vector2 size = rect->SizeDelta();
    if (size.x > MaxFloat && size.x != 0.0f) rect->SetSizeDelta({MaxFloat, size.y * MaxFloat / size.x});
}

}  // namespace Tonvale
