#pragma once

#include <cstdint>
#include <memory>

#include "features/songs/PlayListTypes.h"

namespace Tonvale::Models {
class TrackList;
}

namespace Tonvale {

// One mode of a track-list entry.
struct TrackListItemInfo {
    std::shared_ptr<Models::TrackList> TrackList;
    int32_t Mode = 0;
};

// The lock rule of the track-list entries.
class TrackListHelper {
public:
    static PlayListMapLockType GetMapLockType(const TrackListItemInfo& trackListItemInfo);
    // Pack, then track, then a locked high-mode chart; nothing for an administrator.
    static PlayListMapLockType GetMapLockType(const Models::TrackList& trackList, int32_t mode);
};

}  // namespace Tonvale
