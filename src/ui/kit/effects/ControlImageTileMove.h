#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
struct Material;
}  // namespace engine

namespace Tonvale::UI {

// A tiled image that slides along one axis and wraps round every MaxMoveValue units, with the motion
// blur of its material set every frame.
class ControlImageTileMove : public engine::Component {
public:
    static constexpr const char* MotionBlurProperty = "_MotionBlurDist";

    engine::Ref<engine::RectTransform> RectImage;
    float MaxMoveValue = 0.0f;
    bool TileMove = false;
    bool isHorizonMove = false;
    float Speed = 0.0f;
    float MotionBlurValue = 0.0f;
    // The material of ImageChain, taken when created.
    std::shared_ptr<engine::Material> Material;
    engine::Ref<engine::Image> ImageChain;
    float currentMoveValue = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tonvale::UI
