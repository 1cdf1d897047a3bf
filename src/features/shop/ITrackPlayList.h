#pragma once

namespace Tonvale::UI {

// A screen whose track cards preview audio: a card that starts its preview asks the screen to stop
// every other one first.
class ITrackPlayList {
public:
    virtual ~ITrackPlayList() = default;
    // Every track card of the screen back to not playing.
    virtual void SetTracksStatusDefault() = 0;
};

}  // namespace Tonvale::UI
