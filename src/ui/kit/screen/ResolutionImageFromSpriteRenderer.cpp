#include "ui/kit/widgets/ResolutionImageFromSpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "ui/kit/widgets/ScreenMetrics.h"

namespace Tonvale {

void ResolutionImageFromSpriteRenderer::CheckRosolution() {
    const float canvasHeight = UI::ScreenMetrics::Height();
    if (canvasHeight == 0.0f) return;
    const float aspect = UI::ScreenMetrics::Width() / canvasHeight;
    if (!(aspect < UI::ScreenMetrics::DefalutRatio)) return;
    if (IsScale) {
        GetTransform().SetLocalScale(GetTransform().LocalScale() * aspect);
        return;
    }
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject()))
        rect->SetSizeDelta(rect->SizeDelta() * aspect);
}

}  // namespace Tonvale
