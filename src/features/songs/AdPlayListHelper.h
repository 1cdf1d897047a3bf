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
    // No chart is played through an ad.
    static bool IsAdMap(const Models::Track& /*track*/, int32_t /*mode*/) { return false; }
    // The alerts of a rewarded ad that is not ready or failed.
    static void ShowPopupAdNotReady();
    static void ShowPopupAdFailed();
    // Whether an ad play may play the track's chart at that mode; no track is an ad-play track yet.
    static bool IsCanPlay(const Models::Track&, int32_t) { return false; }
};

}  // namespace Tonvale
