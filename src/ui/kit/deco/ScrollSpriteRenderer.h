#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

// Scrolls the texture of its sprite renderer's material every frame.
class ScrollSpriteRenderer : public engine::Component {
public:
    // Texture units a second.
    float _x = 0.0f;
    float _y = 0.0f;

protected:
    // Logs an error when the object has no sprite renderer.
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
