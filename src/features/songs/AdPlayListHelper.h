#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "features/songs/PlayListTypes.h"
#include "models/catalogue/Track.h"

namespace Tonvale {

// The ad-play rules over the current User and MetaData: which tracks the rotation opens, which charts of
// them are played through a rewarded ad, which modes ad play allows, the cap on watched ads and when the
// rotation is stale. Keeps no state; the rotation and the ad count are the server's, mirrored in User.
class AdPlayListHelper {
public:
    // No rotation yet, or now (UTC) is later than its end.
    static bool IsAdPlayNeedUpdate();
    // MetaData's cap is at or above CONSTANTS::AdNotCheckMaxCount: watched ads are not counted against it.
    static bool IsNotCheckAdSawCount();
    // Whether a new ad play is refused: the cap is checked and the server's count has reached it.
    static bool IsAdCountEnd();
    // The ads left as "({0}/{1})", empty when the cap is not checked.
    static std::string GetAdCountText();
    // Seconds from now (UTC) to the rotation's end; negative once past, 0 without a rotation.
    static double GetRemainTime();
    // The chart of the track in that mode is played through an ad: its chart, track or pack item is not held.
    static bool IsAdMap(const Models::Track& track, int32_t mode);
    // Ad play allows that mode of the track: modes below CHAOS always, the higher ones with the cosmic
    // membership or the chart's item.
    static bool IsCanPlay(const Models::Track& track, int32_t mode);
    // True for the level locks of the high modes.
    static bool IsMapLockLevel(PlayListMapLockType mapLockType);
    // The rotation's released tracks in rotation order (default, new, middle, final); an id in two lists
    // gives its track twice. Empty for a guest or without a rotation.
    static std::vector<Models::Track> GetAdPlayTrackList();
    static std::vector<int64_t> GetAdPlayTrackIDList();
    static bool IsFinalTrack(int64_t trackID);
    static std::vector<int64_t> GetAdFinalWeekTrackIDList();
    // The alerts about rewarded ads; none is waited for.
    static void ShowPopupAdNotReady();
    static void ShowPopupAdFailed();
    static void ShowPopupAdCancel();
    // Tells the player the rotation changed, re-reads the initial information and the missions under the
    // loading overlay, then goes home with every popup closed. Callers run it on the frame task runner.
    static engine::Task<void> UpdateAdPlayRotationSongAsync();
};

}  // namespace Tonvale
