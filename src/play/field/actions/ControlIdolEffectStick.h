#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// One waving light stick: it pops up from below, tilts its hand either way and drops away.
class ControlIdolEffectStick : public engine::Component {
public:
    static constexpr float MinRotationAngle = 20.0f;
    static constexpr float MaxRotationAngle = 30.0f;
    static constexpr float StartMinRotationAngle = -10.0f;
    static constexpr float StartMaxRotationAngle = 10.0f;
    static constexpr float ShowDuration = 0.3f;
    static constexpr float StartStickDistance = 100.0f;
    static constexpr float RotateDuration = 0.07f;

    // Hides the stick.
    void InitStick();
    // Shows the stick with a random sprite of the list at a random lean; a shown stick starts over.
    void Show();
    void Hide();
    // Tilts the hand by a random angle: to the right (negative) or to the left.
    void StickMove(bool isRight);

    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::RectTransform> RectHand;
    engine::Ref<engine::Image> ImageStick;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteStickList;
    // The brightness of the shown stick.
    float ColorAlpha = 1.0f;
    engine::Sequence seqApear;
    engine::Sequence seqRotate;
};

}  // namespace Tonvale::UI
