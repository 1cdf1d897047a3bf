#pragma once

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
}

namespace Tonvale {
class ResolutionBackground;
}

namespace Tonvale::UI {

// A story background: drawn 1.1 times its size on a PC screen, and darkened, faded in or faded out by
// its rows ("shadow" grey level and duration, "fadein" and "fadeout" durations, all in tenths).
class ControlStoryBackground : public ControlStoryAsset {
public:
    engine::Ref<engine::Image> ImageBackground;
    // Fits the picture to the screen; the template sets it up, the asset leaves it alone.
    engine::Ref<Tonvale::ResolutionBackground> ResolutionBackground;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    // Enlarges the asset by 1.1 on a PC screen; ends at once.
    engine::Task<void> Show(ControlScriptItem2 row) override;

private:
    engine::Task<void> TweenColor(engine::Color color, float duration);
};

}  // namespace Tonvale::UI
