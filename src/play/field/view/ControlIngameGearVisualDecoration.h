#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

// Stand-in until the play-skin views land: the frame skinner of the play field; here only the panel image
// that the chart's system steps fade.
class ControlIngameGearVisualDecoration : public engine::Component {
public:
    engine::Ref<engine::Image> ImageNotePanel;
};

}  // namespace Tonvale::UI
