#pragma once

#include "engine/core/Task.h"

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

// The player of a list's audio previews: a row asks it to start its track and to stop.
class ITrackPreviewPlay {
public:
    virtual ~ITrackPreviewPlay() = default;
    // Starts the looping preview of the track, replacing the one playing once it has loaded.
    virtual engine::Task<void> PlayTrack(Models::Track track) = 0;
    // Stops the preview and any load of one still under way.
    virtual void PauseTrack() = 0;
};

}  // namespace Tonvale::UI
