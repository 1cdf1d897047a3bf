#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {

class Texture;

// A corner of a textured triangle: screen pixels (origin bottom left, y up), texture coordinates
// (0..1, v up) and a tint.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// A textured, tinted quadrilateral. Corners go bottom left, top left, top right, bottom right.
struct Quad {
    const Texture* texture = nullptr;  // null: a plain colour
    Vector2 corners[4];
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color;
    // The drawing object's instance id, so recordings can tell who drew what.
    int32_t source = 0;
};

// Where a frame is drawn. Back ends draw quads and triangle lists, clip to a rectangle and switch
// between the screen and render textures.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts drawing the screen (or the current target) of this size, cleared to `clear`.
    virtual void BeginFrame(int32_t width, int32_t height, Color clear) = 0;
    virtual void EndFrame() = 0;
    virtual void DrawQuad(const Quad& quad) = 0;
    // Indexed triangles; textures map affinely, so a perspective surface is drawn in fine strips.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int32_t> indices, int32_t source = 0) = 0;
    // Draws into a render texture until the next call; null returns to the screen. Clears it to `clear`.
    virtual void SetTarget(Texture* target, Color clear) = 0;

    // Rectangular clipping in screen pixels; nested clips intersect.
    void PushClip(Rect screenRect);
    void PopClip();
    // The clip now in force, if any.
    std::optional<Rect> CurrentClip() const;
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }

protected:
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;
    void SetSize(int32_t newWidth, int32_t newHeight) {
        width = newWidth;
        height = newHeight;
    }
    void ClearClips() { clips.clear(); }

private:
    std::vector<Rect> clips;
    int32_t width = 0;
    int32_t height = 0;
};

// A textured quad seen in perspective: corners on the screen (bottom left, top left, top right,
// bottom right) with their depths. Back ends map textures affinely inside a triangle, so it is drawn
// as `strips` bands from bottom to top whose edges sit where perspective puts them.
struct PerspectiveQuad {
    const Texture* texture = nullptr;
    Vector2 corners[4];
    float depths[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color;
    int32_t strips = 16;
    int32_t columns = 1;  // cells across each band
    int32_t source = 0;
};
void DrawPerspective(Renderer& renderer, const PerspectiveQuad& quad);

// The intersection of two rectangles (empty when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);
bool Contains(const Rect& rect, Vector2 point);

}  // namespace engine
