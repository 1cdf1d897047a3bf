/*
 * Enlarges the object by the canvas's width over the reference width, if size and aspect both pass
 * the shape test.
 */
#include "ui/kit/screen/ResolutionRectScale.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "ui/kit/screen/ScreenMetrics.h"

namespace Tonvale {

bool ResolutionRectScale::IsLargeReferenceShape(float canvasWidth, float canvasHeight) {
    using namespace UI::ScreenMetrics;
    if (!(canvasWidth > MobileDefaultWidth && canvasHeight > MobileDefaultHeight)) return false;
    // 1920 x 1080 gives 1.778 and passes, for a scale of 1.5; 2400 x 1080 gives 2.22 and keeps its
    // scale.
    return std::fabs(canvasWidth / canvasHeight - DefalutRatio) < 0.1f;
}

void ResolutionRectScale::SetResoultionRectTransform() {
    const float canvasWidth = UI::ScreenMetrics::Width();
    if (!IsLargeReferenceShape(canvasWidth, UI::ScreenMetrics::Height())) return;
    GetTransform().SetLocalScale(GetTransform().LocalScale() * (canvasWidth / UI::ScreenMetrics::MobileDefaultWidth));
}

}  // namespace Tonvale
