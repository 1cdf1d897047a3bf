#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

class Rotate;

// One spin mark of the spin panel: it grows while it turns, towards the side it stands for.
class ControlQuelvinSpinItem : public engine::Component {
public:
    // Degrees a second of a right spin; a left one turns the other way.
    static constexpr float RotateSpeed = -200.0f;

    // Shows the mark of a side, small, turning.
    void InitSpinItem(bool isRight);
    void PauseSpin();
    void StartSpin();

    engine::Ref<engine::Image> ImageRotate;
    std::shared_ptr<engine::Sprite> SpirteRotateRight;
    std::shared_ptr<engine::Sprite> SpriteRotateLeft;
    engine::Ref<engine::Image> ImageDecoLeft;
    engine::Ref<engine::Image> ImageDecoRight;
    std::shared_ptr<engine::Sprite> SpriteDecoLeft;
    std::shared_ptr<engine::Sprite> SpriteDecoRight;
    engine::Ref<Rotate> RotateSelf;
};

}  // namespace Tonvale::UI
