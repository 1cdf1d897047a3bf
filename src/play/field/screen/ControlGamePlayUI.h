#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class RectTransform;
}

namespace Tonvale::UI {

class ControlIngameGearVisualDecoration;

// Stand-in until the play screen lands: the play screen's reference holder; here only the frame skinner,
// the song's audio source and the hidden parking place of loaded play assets.
class ControlGamePlayUI : public engine::Component {
public:
    engine::Ref<UI::ControlIngameGearVisualDecoration> ControlIngameGearVisualDecoration;
    engine::Ref<engine::AudioSource> AudioPlayer;
    engine::Ref<engine::RectTransform> RectHiden;
};

}  // namespace Tonvale::UI
