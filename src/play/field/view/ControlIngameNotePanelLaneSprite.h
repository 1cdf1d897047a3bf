#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameNotePanelLaneBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// A lane light drawn with a sprite: it lights at once while the lane is pressed and fades out when it is
// released, on the unscaled clock.
class ControlIngameNotePanelLaneSprite : public ControlIngameNotePanelLaneBase {
public:
    static constexpr float FadeOutDuration = 0.5f;

    void SetPress(bool isDown) override;
    void Press() override {}

    engine::Ref<engine::Image> ImageBackground;
    std::shared_ptr<engine::Sprite> SpriteLightNormal;
    std::shared_ptr<engine::Sprite> SpriteLightNormalEven;

protected:
    // Chooses the sprite by the lane's place, hides the lane without the LaneLight setting and puts the light out.
    void Awake() override;

private:
    void FadeTo(engine::Color color, float duration);

    engine::Tween fade;
};

}  // namespace Tonvale::UI
