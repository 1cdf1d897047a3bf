#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class ControlIngameNotePanelLaneBase;
class ControlPlayEffectAsset;

// The gear part of the play skin: the field's frame sprites, the laser texture and the lane light.
class ControlIngameGear : public engine::Component {
public:
    // Destroys the gear's object.
    void DestroyGear();

    // Templates of the effect assets that decorate the field; a play copies each and gives it the field.
    std::vector<engine::Ref<ControlPlayEffectAsset>> ControlPlayEffectPanels;
    std::shared_ptr<engine::Sprite> SpritePanel;
    // Either side line may be absent.
    std::shared_ptr<engine::Sprite> SpriteLeftLine;
    std::shared_ptr<engine::Sprite> SpriteRightLine;
    std::shared_ptr<engine::Sprite> SpriteGradeLine;
    std::shared_ptr<engine::Sprite> SpriteGradeLineEffect;
    std::shared_ptr<engine::Sprite> SpriteSquareDecoLeft;
    std::shared_ptr<engine::Sprite> SpriteSquareDecoRight;
    // Texture of the laser lanes.
    std::shared_ptr<engine::Sprite> SpriteLazer;
    // The lane light, copied once per lane.
    engine::Ref<ControlIngameNotePanelLaneBase> LaneTemplate;
};

}  // namespace Tonvale::UI
