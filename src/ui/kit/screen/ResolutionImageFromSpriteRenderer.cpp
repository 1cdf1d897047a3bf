/*
 * Multiplies the object's local scale, or its rect's size, by the canvas's width / height when
 * that is below DefalutRatio.
 */
#include "ui/kit/screen/ResolutionImageFromSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "ui/kit/screen/ScreenMetrics.h"

namespace Tonvale {

void ResolutionImageFromSpriteRenderer::CheckRosolution() {
    const float canvasHeight = UI::ScreenMetrics::Height();
    // Without a height there is no aspect to divide out.
    if (canvasHeight == 0.0f) return;
    const float aspect = UI::ScreenMetrics::Width() / canvasHeight;
    if (!(aspect < UI::ScreenMetrics::DefalutRatio)) return;
    if (IsScale) {
        // Multiplies the present scale, so each further call would compound it.
        GetTransform().SetLocalScale(GetTransform().LocalScale() * aspect);
        return;
    }
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject()))
        rect->SetSizeDelta(rect->SizeDelta() * aspect);
}

}  // namespace Tonvale
