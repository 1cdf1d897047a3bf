#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "models/catalogue/ChallengeRecord.h"
#include "models/catalogue/Track.h"

namespace engine {
class Texture;
}

namespace Tonvale::Models {

// A snapshot of one track's eight difficulty modes for the song list: levels, release and lock states
// and the user's best records. It changes only when Refresh runs.
class TrackList {
public:
    // Stores the track and refreshes.
    explicit TrackList(Models::Track track);

    // Recomputes every list from the current user.
    void Refresh();
    // S_HARD, S_HARDPLUS, CHAOS and COSMOS.
    static bool IsMultifingerMode(int32_t mode) { return mode == 3 || mode == 4 || mode == 5 || mode == 7; }

    const Models::Track& Track() const { return track; }
    // Where a mode's chart sits in the lists kept one per existing chart; -1 when the mode has none.
    int32_t ChartIndex(int32_t mode) const;

    // One per existing chart, in mode order: the user's best record, or an empty one.
    std::vector<ChallengeRecord> Records;
    std::vector<ChallengeRecord> LunaticRecords;
    // One per mode 0 to 7: the chart's level, or -1 without a chart.
    std::vector<int32_t> Difficulties;
    // The cover image, set by the screen that shows it.
    std::shared_ptr<engine::Texture> TextureImage;
    bool TrackUnLocked = false;
    // One per existing chart, in mode order: the chart has no lock.
    std::vector<bool> IsMapUnlocked;
    // One per mode 0 to 7: the chart exists and is released.
    std::vector<bool> IsReleased;

private:
    Models::Track track;
    std::vector<int32_t> chartIndexByMode;
};

}  // namespace Tonvale::Models
