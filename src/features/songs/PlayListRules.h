#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "features/songs/PlayListTypes.h"

namespace Tonvale {
class User;
}

namespace Tonvale::Models {
class Map;
class Pack;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale {

// The account questions the play-list lock rules ask, over one snapshot of the current User (an empty
// account when there is none). Lookups take the first match in list order; the membership answers and
// the last track's unlock are asked once.
class PlayListRules {
public:
    PlayListRules();

    const User& Account() const { return *user; }
    bool IsGuest() const;
    // An administrator account, or the exhibition build.
    bool IsAdminOrFestival() const;
    // Any active membership, and an active cosmic one.
    bool Basic() const;
    bool Vovire() const;

    const Models::Pack* PackOf(int64_t packID) const;
    const Models::Pack* PackOfKey(std::string_view packItemKey) const;
    const Models::Track* TrackOf(int64_t trackID) const;
    // The first chart of the track in that mode.
    const Models::Map* MapOf(int64_t trackID, int32_t mode) const;
    // A track's first chart of each mode it has, as (mode, chart); valid while the user's charts stay the list they are.
    using TrackCharts = std::vector<std::pair<int32_t, const Models::Map*>>;
    const TrackCharts& ChartsOf(int64_t trackID) const;
    // Of a track's charts, the one in `mode`, or none.
    static const Models::Map* ModeChart(const TrackCharts& charts, int32_t mode);
    bool InBasicRotation(int64_t trackID) const;
    bool InCosmicRotation(int64_t trackID) const;
    bool TrackUnlocked(int64_t trackID) const;
    // False without a chart.
    bool MapUnlocked(const Models::Map* map) const;
    bool PackUnlocked(int64_t packID) const;
    // The pack's item key, empty for no pack or no key.
    static std::string_view PackKey(const Models::Pack* pack);

    // The lock of a high mode whose chart is locked.
    static PlayListMapLockType ModeLock(int32_t mode);
    // The can-play rule from its membership step on, for a chart of `trackID` in `mode`: `chart` is the
    // chart the unlock tests look at, `modeMap` the one the membership branches look at.
    bool CanPlayFromMembership(int64_t trackID, int32_t mode, const Models::Map* chart, const Models::Map* modeMap) const;

private:
    std::shared_ptr<User> user;
    mutable std::optional<bool> basic;
    mutable std::optional<bool> vovire;
    mutable std::optional<std::pair<int64_t, bool>> trackUnlocked;
    mutable std::optional<std::pair<int64_t, const Models::Pack*>> trackPack;
};

}  // namespace Tonvale
