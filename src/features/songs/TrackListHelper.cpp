/*
 * Decides the lock of a track-list entry for one mode by testing pack, track and chart in turn and
 * returning at the first that applies.
 */
#include "features/songs/TrackListHelper.h"

#include "features/songs/PlayListRules.h"
#include "models/catalogue/Track.h"
#include "models/catalogue/TrackList.h"

namespace Tonvale {

PlayListMapLockType TrackListHelper::GetMapLockType(const TrackListItemInfo& trackListItemInfo) {
    // Tested before the administrator rule, so an empty entry reads as locked even for an
    // administrator.
    if (!trackListItemInfo.TrackList) return PlayListMapLockType::LOCK_TRACK;
    return GetMapLockType(*trackListItemInfo.TrackList, trackListItemInfo.Mode);
}

PlayListMapLockType TrackListHelper::GetMapLockType(const Models::TrackList& trackList, int32_t mode) {
    const PlayListRules rules;
    if (rules.IsAdminOrFestival()) return PlayListMapLockType::NONE;
    const Models::Track& track = trackList.Track();
    if (!rules.PackUnlocked(track.PackID)) return PlayListMapLockType::LOCK_PACK;
    if (!rules.TrackUnlocked(track.TrackID) || !trackList.TrackUnLocked) return PlayListMapLockType::LOCK_TRACK;
    // Mode 4 passes without a chart check; mode 5 needs its own chart unlocked.
    if (mode > 4 && !rules.MapUnlocked(rules.MapOf(track.TrackID, mode))) return PlayListRules::ModeLock(mode);
    return PlayListMapLockType::NONE;
}

}  // namespace Tonvale
