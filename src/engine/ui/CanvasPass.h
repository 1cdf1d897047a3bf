#pragma once

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Renderer;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    // Higher is nearer the viewer.
    int32_t depth = 0;
    explicit operator bool() const { return graphic != nullptr; }
};

// Walks every canvas top-down in drawing order, composing placements on the way so that no node
// walks up the tree: it draws the frame and finds what a pointer hits.
class CanvasPass {
public:
    // Lays out what changed, then draws render-texture cameras, screen cameras and overlay canvases.
    static void Render(Renderer& renderer, Color clear = Color::Black());
    // Draws one canvas (and the canvases nested in it that draw inline) as it is now.
    static void DrawCanvas(Renderer& renderer, const Canvas& canvas);
    // Every raycast target under the point, nearest first; `results` is cleared first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // The nearest raycast target under the point.
    static RaycastResult Raycast(Vector2 screenPoint);
};

}  // namespace engine
