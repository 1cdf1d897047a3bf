#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

class ControlIngameNotePanelLaneBase;

// Stand-in until the play-skin parts land: the gear part, here only what the note panel takes of it.
class ControlIngameGear : public engine::Component {
public:
    // The lane light, copied once per lane.
    engine::Ref<ControlIngameNotePanelLaneBase> LaneTemplate;
    // Texture of the laser lanes.
    std::shared_ptr<engine::Sprite> SpriteLazer;
};

}  // namespace Tonvale::UI
