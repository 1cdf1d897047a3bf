#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/songs/PlayListTypes.h"
#include "models/catalogue/ChallengeRecord.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale::Models {
class Map;
class Track;
}

namespace Tonvale {
class PlayListRules;

// One track as a play list shows it: per difficulty mode the level of the released chart, whether it can
// be played now and the best records. Rows belong to the list that built them and change only through
// Refresh and the three flag setters; every rule reads the current User.
class PlayListTrack : public UI::ControlPlayListScrollItemInfoBase {
public:
    static constexpr std::size_t SlotCount = 8;

    // Stores the track, clears the ad flags and refreshes.
    explicit PlayListTrack(std::shared_ptr<const Models::Track> track);

    // Rebuilds all eight slots from the current User.
    void Refresh();
    PlayListMapLockType GetPlayListMapLockTypeFromMode(int32_t mode) const;

    void SetAdTrack(bool value) { IsAdTrack = value; }
    void SetAdFinalWeek(bool value) { IsAdFianlWeek = value; }
    void SetMembershipTrack(bool value) { IsMembershipTrack = value; }

    // Why a locked chart is locked; each is false for a playable chart.
    bool IsLockAndPurchase(int32_t mode) const;
    bool IsLockAndRozezuz(int32_t mode) const;
    bool IsLockAndZove(int32_t mode) const;
    bool IsLockAndBattlePass(int32_t mode) const;
    bool IsLockAndPerformerLevel(int32_t mode) const;
    bool IsLockAndSingleTrack(int32_t mode) const;
    bool IsLockAndDarkMoon(int32_t mode) const;
    bool IsLockAndCanUnlockMembershipBasic(int32_t mode) const;
    bool IsLockAndCanUnlockMembershipVovire(int32_t mode) const;
    // Only the chart's own level lock stands in the way.
    bool IsLockLevel(int32_t mode) const;

    // Whether `mode` names a slot (0 to 7).
    static bool IsSlot(int32_t mode) { return mode >= 0 && mode < static_cast<int32_t>(SlotCount); }

    std::shared_ptr<const Models::Track> Track;
    // Best normal and lunatic record per mode: empty records without a play, none without a released chart.
    std::array<std::optional<Models::ChallengeRecord>, SlotCount> Records;
    std::array<std::optional<Models::ChallengeRecord>, SlotCount> LunaticRecords;
    // The released chart's level per mode, -1 without one.
    std::array<int32_t, SlotCount> Difficultys{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<bool, SlotCount> IsCanPlay{};
    // The mode the list shows for this row.
    int32_t CurrentMode = 0;
    bool IsAdFianlWeek = false;
    bool IsMembershipTrack = false;
    bool IsAdTrack = false;

private:
    // `map` is the track's chart in that mode.
    bool GetIsCanPlay(int32_t mode, const PlayListRules& rules, const Models::Map* map) const;
    // No lock reason applies: a playable chart, no slot or no track.
    bool IsOpenSlot(int32_t mode) const;
};

}  // namespace Tonvale
