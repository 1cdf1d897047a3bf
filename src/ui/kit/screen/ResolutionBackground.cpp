/*
 * Enlarges a background to the canvas while keeping its proportions, width first and then height.
 * Each axis counts only when its check flag is set and the rect falls short there.
 */
#include "ui/kit/screen/ResolutionBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/screen/ScreenMetrics.h"

namespace Tonvale {

void ResolutionBackground::SetResolutionBackground() {
    engine::RectTransform* rect = engine::RectTransformOf(GetGameObject());
    if (!rect) return;
    const float canvasWidth = UI::ScreenMetrics::Width();
    const float canvasHeight = UI::ScreenMetrics::Height();
    const float w = rect->Width();
    const float h = rect->Height();
    auto scaleBy = [rect](float factor) { rect->SetLocalScale(rect->LocalScale() * factor); };
    if (w != 0.0f && w < canvasWidth && CheckX) {
        // A 1000 x 500 rect on a 1200 x 900 canvas first becomes 1200 x 600, then grows by 900 /
        // 600 to 1800 x 900. When scaling, the factors 1.2 and 1.5 multiply to 1.8.
        const float fittedHeight = h * canvasWidth / w;
        if (IsScale)
            scaleBy(canvasWidth / w);
        else
            rect->SetSizeDelta({canvasWidth, fittedHeight});
        if (fittedHeight != 0.0f && fittedHeight < canvasHeight && CheckY) {
            if (IsScale)
                scaleBy(canvasHeight / fittedHeight);
            else
                rect->SetSizeDelta({rect->Width() * canvasHeight / fittedHeight, canvasHeight});
        }
        // The height is already dealt with, and w and h still hold the sizes from before the fit.
        return;
    }
    if (h != 0.0f && h < canvasHeight && CheckY) {
        if (IsScale)
            scaleBy(canvasHeight / h);
        else
            rect->SetSizeDelta({w * canvasHeight / h, canvasHeight});
    }
}

}  // namespace Tonvale
