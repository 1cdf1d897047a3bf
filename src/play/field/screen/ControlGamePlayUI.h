#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tonvale::UI {

class ControlIngameGearVisualDecoration;

// Stand-in until the play screen lands: the play screen's reference holder; here only the frame skinner.
class ControlGamePlayUI : public engine::Component {
public:
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
};

}  // namespace Tonvale::UI
