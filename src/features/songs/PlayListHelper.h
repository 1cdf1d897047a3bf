#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/songs/PlayListTypes.h"

namespace Tonvale::Models {
class Map;
class Pack;
class Track;
}  // namespace Tonvale::Models

namespace Tonvale {

class PlayListTrack;

// The play lists' rules over the current User: difficulty titles and finger sets, level texts, pack and
// track release, unlock tests, song-list categories and the membership track list.
class PlayListHelper {
public:
    static constexpr std::string_view CATEGORY_ALL = "ALL";
    static constexpr std::string_view CATEGORY_ORIGINAL_CHARACTER = "ORIGINAL_CHARACTER";
    static constexpr std::string_view CATEGORY_PREMIUM_MUSIC = "PREMIUM_MUSIC";
    static constexpr std::string_view CATEGORY_COLLABORATION = "COLLABORATION";
    static constexpr std::string_view CATEGORY_MEMBERSHIP = "MEMBERSHIP";
    static constexpr std::string_view CATEGORY_SINGLE = "SINGLE";
    static constexpr std::string_view CATEGORY_FAVORITES = "FAVORITES";
    static constexpr std::string_view CATEGORY_AD_PLAY = "ADPLAY";
    static constexpr std::string_view SELECTED_NONE = "-";
    static constexpr std::string_view NONE = "-";
    static constexpr std::string_view DEFAULT_PACK = "pack.oruna";
    static constexpr int32_t MAX_PLAYLISTTRACK_ARRAY = 8;
    static constexpr int32_t TrackMaxMode = 7;
    static constexpr int32_t ThumbDefaultDifficultyMode = 0;
    static constexpr int32_t MultiDefaultDifficultyMode = 3;
    static constexpr int32_t DefaultDifficultyMode = 4;
    static constexpr int32_t ThumbModeUIOrder = 3;

    // The titles of the eight modes, by mode.
    static constexpr std::array<std::string_view, 8> DifficultyTitle = {"NORMAL", "HARD",  "HARD+", "S.HARD",
                                                                       "S.HARD+", "CHAOS", "ABYSS", "COSMOS"};

    // NORMAL, HARD, HARDPLUS and ABYSS; false for every other value.
    static bool IsThumbByMode(int32_t mode);
    static bool IsCurrentFingerModeToDifficultyMode(PlayListFingerModeType fingerModeType, int32_t mode);
    // Where a mode's button stands: ABYSS after the thumb modes, the multi-finger modes after it.
    static int32_t GetModeUIOrderToMode(int32_t mode);

    // A released pack whose item is not hidden, or hidden and held.
    static bool IsPackReleased(const Models::Pack& pack);
    static bool IsTrackReleased(const Models::Track& track);
    // "pack.membership" always; otherwise the held state of the pack's item, false (with a log line) when
    // the pack or its item is missing.
    static bool IsPackUnlock(std::string_view packItemKey);
    // Whether the chart with that id can be played now (the dark-moon screens ask).
    static bool IsMapCanPlay(int64_t mapID);
    // The lock test of screens outside the song list: no chart, or a locked high-mode chart.
    static bool IsLockFromNotPlayList(const PlayListTrack& playListTrack, int32_t mode);
    static bool IsPlayListFavoriteTrack(int64_t trackID);

    // The row's level in `mode`: a thumb level as its number, a multi-finger one as "S{0}"; at or above the
    // mode's cap the cap with a "+".
    static std::string GetLevelString(const PlayListTrack& playListTrack, int32_t mode);
    // The same for a chart; "-" for none or one not released.
    static std::string GetTrackLevelString(const Models::Map* map);
    // The level text rule of both: the number, "S" before it for a multi-finger chart, the cap with "+"
    // at or above the cap of MetaData (no cap without MetaData's levels).
    static std::string GetLevelText(int32_t level, bool multiFinger);

    // Locked only by the chart's own level (1, 2, 3, 9), and not playable at all (4 to 7).
    static bool IsLockLevel(PlayListMapLockType lockType);
    static bool IsLockCanNotPlay(PlayListMapLockType lockType);

    static PlayListMainCategoryType GetPlayListMainCategoryTypeFromPack(int64_t packID);
    static std::string GetFilterTypeFromPack(int64_t packID);
    static std::string GetCategoryTitle(PlayListMainCategoryType type, std::string_view filterKey);

    // The released tracks of "pack.basic", of "pack.vovire", of the basic and of the cosmic rotation, each
    // group by title; a track in two groups appears twice.
    static std::vector<Models::Track> GetSubscriptionTrackList();
};

}  // namespace Tonvale
