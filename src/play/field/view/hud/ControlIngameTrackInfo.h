#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

// Title and artist of the track in a play.
class ControlIngameTrackInfo : public engine::Component {
public:
    // The title, cut to fit its field, and the artist's name.
    void SetUI(const Models::Track& track);

    engine::Ref<engine::Text> TextTitle;
    engine::Ref<engine::Text> TextArtist;
    // The chart badge, when a screen gives one.
    engine::Ref<engine::Component> ControlDifficultyMark;
};

}  // namespace Tonvale::UI
