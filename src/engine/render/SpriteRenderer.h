#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Vector.h"

namespace engine {

class Sprite;
class Renderer;
class Camera;

// A sprite in the world, drawn by every camera: its size is the sprite's pixels over its pixels per unit.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int32_t sortingOrder = 0;
    // Shifts and scales the texture coordinates, as a material's main texture offset and scale do.
    Vector2 materialOffset;
    Vector2 materialScale{1.0f, 1.0f};

    // Draws every enabled sprite renderer as the camera sees it, by sorting order then creation.
    static void DrawAll(Renderer& renderer, const Camera& camera);
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
