#pragma once

#include <cstdint>
#include <vector>

#include "models/catalogue/Track.h"

namespace Tonvale {

// Stand-in until the ad-play rotation rules land: no track is an ad-play track, so the song list marks none.
class AdPlayListHelper {
public:
    static std::vector<int64_t> GetAdPlayTrackIDList() { return {}; }
    static std::vector<int64_t> GetAdFinalWeekTrackIDList() { return {}; }
    static std::vector<Models::Track> GetAdPlayTrackList() { return {}; }
    // Whether an ad play may play the track's chart at that mode; no track is an ad-play track yet.
    static bool IsCanPlay(const Models::Track&, int32_t) { return false; }
};

}  // namespace Tonvale
