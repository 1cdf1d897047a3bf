#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class RawImage;
class Texture;
}  // namespace engine

// An endlessly scrolling raw image: its texture rect moves by the velocity every frame.
class ScrollRawImage : public engine::Component {
public:
    // Texture units a second.
    float _x = 0.0f;
    float _y = 0.0f;

    void SetScrollVelocity(engine::Vector2 vec);
    void SetRawImage(std::shared_ptr<engine::Texture> texture);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RawImage> rawImage;
};
