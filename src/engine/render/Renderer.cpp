#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::PushClip(Rect screenRect) {
    clips.push_back(clips.empty() ? screenRect : Intersect(clips.back(), screenRect));
    ApplyClip(clips.back());
}

void Renderer::PopClip() {
    if (!clips.empty()) clips.pop_back();
    ApplyClip(CurrentClip());
}

std::optional<Rect> Renderer::CurrentClip() const {
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

void DrawPerspective(Renderer& renderer, const PerspectiveQuad& quad) {
    // Kept between calls: the play field draws this every frame.
    static std::vector<Vertex> vertices;
    static std::vector<int32_t> indices;
    int32_t strips = std::clamp(quad.strips, 1, 1024);
    vertices.clear();
    indices.clear();
    auto along = [](Vector2 a, float wa, Vector2 b, float wb, float t) {
        // A point a fraction t along the plane: before the division by depth its coordinates (screen
        // times depth) and its depth are linear in t.
        float da = wa > 0.0f ? wa : 1.0f, db = wb > 0.0f ? wb : 1.0f;
        float ka = (1.0f - t) * da, kb = t * db;
        float sum = ka + kb;
        return sum > 0.0f ? Vector2{(a.x * ka + b.x * kb) / sum, (a.y * ka + b.y * kb) / sum} : a;
    };
    const Vector2* c = quad.corners;
    const float* w = quad.depths;
    for (int32_t k = 0; k <= strips; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(strips);
        float v = quad.uv.y + quad.uv.height * t;
        vertices.push_back({along(c[0], w[0], c[1], w[1], t), {quad.uv.x, v}, quad.color});
        vertices.push_back({along(c[3], w[3], c[2], w[2], t), {quad.uv.x + quad.uv.width, v}, quad.color});
        if (k == 0) continue;
        int32_t base = (k - 1) * 2;
        const int32_t band[6] = {base, base + 2, base + 3, base, base + 3, base + 1};
        indices.insert(indices.end(), band, band + 6);
    }
    renderer.DrawTriangles(quad.texture, vertices, indices, quad.source);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width && point.y <= rect.y + rect.height;
}

}  // namespace engine
