#include "ui/kit/widgets/CImage.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"

namespace Tonvale::UI {

void CImage::SetNativeMaxSize(float maxSize) {
    const auto& sprite = GetSprite();
    engine::RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    // The bounds' extents are half the size in units; sprites are measured at 100 pixels per unit.
    const engine::Vector2 extents = sprite->Bounds() * 0.5f;
    const float a = 2.0f * extents.x * 100.0f;
    const float b = 2.0f * extents.y * 100.0f;
    engine::Vector2 size{a, b};
    if (a > maxSize && a > b)
        size = {maxSize, maxSize * b / a};
    else if (b > a && b > maxSize)
        size = {a * maxSize / b, maxSize};
    else if (a > maxSize)
        size = {maxSize, maxSize};
    rect->SetSizeDelta(size);
}

}  // namespace Tonvale::UI
