#include "ui/kit/effects/UIGradientEx.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MathUtil.h"

float UIGradientEx::BlendAt(engine::Vector2 normalized, engine::Vector2 size) const {
    const float radians = m_angle * engine::kDegreesToRadians;
    engine::Vector2 d{std::cos(radians), std::sin(radians)};
    if (!m_ignoreRatio && size.x > 0.0f && size.y > 0.0f) {
        // Weigh each axis by its side, so the gradient's lines keep the angle on a long rect.
        const float longer = std::max(size.x, size.y);
        d = {d.x * size.y / longer, d.y * size.x / longer};
    }
    // With the rect at (x0, y0, w, h): t = (x / w) d.y + (y / h) d.x - ((x0 / w + 0.5) d.y + (y0 / h + 0.5) d.x - 0.5),
    // which over the rect's own coordinates u = (x - x0) / w, v = (y - y0) / h is:
    const float t = (normalized.x - 0.5f) * d.y + (normalized.y - 0.5f) * d.x + 0.5f;
    return std::clamp(t, 0.0f, 1.0f);
}

void UIGradientEx::Modify(engine::EffectBatch& batch) const {
    const engine::Vector2 size = batch.RectSize();
    for (engine::Vertex& v : batch.BaseVertices()) {
        const float t = BlendAt(batch.Normalized(v.position), size);
        const engine::Color c{m_color2.r + (m_color1.r - m_color2.r) * t, m_color2.g + (m_color1.g - m_color2.g) * t,
                              m_color2.b + (m_color1.b - m_color2.b) * t, m_color2.a + (m_color1.a - m_color2.a) * t};
        v.color = v.color * c;
    }
}
