#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/catalogue/Track.h"

namespace engine {
class RawImage;
}

namespace Tonvale::UI {

class ControlPackIconLoader;

// A track's large cover with its pack's icon.
class ControlPreviewTrackCover : public engine::Component {
public:
    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<UI::ControlPackIconLoader> ControlPackIconLoader;

    // Shows the pack icon and the cover; ends when the cover shows.
    engine::Task<void> Setup(Models::Track track);
    // The downloaded cover, or the transparent picture when it cannot be had; then `actionFinish`.
    engine::Task<void> LoadTrackCover(Models::Track track, std::function<void()> actionFinish);
};

}  // namespace Tonvale::UI
