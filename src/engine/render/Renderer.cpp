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
    // Each band is cut into columns too: a band's two triangles map affinely, and narrower cells keep
    // straight texture lines from kinking where the band narrows.
    const int32_t columns = std::clamp(quad.columns, 1, 64);
    for (int32_t k = 0; k <= strips; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(strips);
        float v = quad.uv.y + quad.uv.height * t;
        const Vector2 left = along(c[0], w[0], c[1], w[1], t), right = along(c[3], w[3], c[2], w[2], t);
        for (int32_t j = 0; j <= columns; ++j) {
            float s = static_cast<float>(j) / static_cast<float>(columns);
            vertices.push_back({{left.x + (right.x - left.x) * s, left.y + (right.y - left.y) * s},
                                {quad.uv.x + quad.uv.width * s, v}, quad.color});
        }
        if (k == 0) continue;
        for (int32_t j = 0; j < columns; ++j) {
            int32_t below = (k - 1) * (columns + 1) + j, above = below + columns + 1;
            const int32_t cell[6] = {below, above, above + 1, below, above + 1, below + 1};
            indices.insert(indices.end(), cell, cell + 6);
        }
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
