#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tonvale::UI {

class ControlIngameGearVisualDecoration;

// Stand-in until the play screen lands: the play screen's reference holder; here only the frame skinner.
class ControlGamePlayUI : public engine::Component {
public:
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
};

}  // namespace Tonvale::UI
