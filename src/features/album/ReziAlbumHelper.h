#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "models/album/AlbumCategoryType.h"
#include "models/album/AlbumChallengeDifficulty.h"
#include "models/album/AlbumPlayConstraintType.h"
#include "models/album/AlbumType.h"

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::Models {
class Album;
class AlbumLampCondition;
class AlbumOpenCondition;
class AlbumPlayConstraint;
class RewardItem;
class Track;
class UserAlbum;
}  // namespace Tonvale::Models

namespace Tonvale::Helper {

// The album rules, read afresh from the current User on every call. A record the catalogue lacks never
// stops a screen: a condition naming it is not met and a chart of it counts as not owned, with an error line.
class ReziAlbumHelper {
public:
    // Open condition keys.
    static constexpr std::string_view OWNED_PACK = "owned_pack";
    static constexpr std::string_view AQUA_LEVEL_THUMB = "aqua_level_thumb";
    static constexpr std::string_view AQUA_LEVEL_MULTI = "aqua_level_multi";
    static constexpr std::string_view CLEAR_ALBUM = "clear_album";
    static constexpr std::string_view ALL_CALEAR_COUNT = "all_clear_count";
    static constexpr std::string_view BASIC_MEMBERSHIP = "basic_membership";
    static constexpr std::string_view VOVIRE_MEMBERSHIP = "vovire_membership";
    static constexpr std::string_view OWNED_ALBUM = "owned_album";

    // Play constraint keys, in the order of AlbumPlayConstraintType.
    static constexpr std::string_view CONSTRAINT_MISS_PENALTY = "miss_penalty";
    static constexpr std::string_view CONSTRAINT_START_GAUGE = "start_gauge";
    static constexpr std::string_view CONSTRAINT_MAX_GAUGE = "max_gauge";
    static constexpr std::string_view CONSTRAINT_UNRECOVERY = "unrecovery";
    static constexpr std::string_view CONSTRAINT_MISS_COUNT = "miss_count";
    static constexpr std::string_view CONSTRAINT_GREAT_UNDER_COUNT = "great_under_count";
    static constexpr std::string_view CONSTRAINT_GOOD_UNDER_COUNT = "good_under_count";
    static constexpr std::string_view CONSTRAINT_RATE_OVER = "rate_over";
    static constexpr std::string_view CONSTRAINT_SPEED_FIXED = "speed_fixed";
    static constexpr std::string_view CONSTRAINT_SIGHT_DISRUPTION = "sight_disruption";
    static constexpr std::string_view CONSTRAINT_DOT_DAMAGE = "dot_damage";
    static constexpr std::string_view CONSTRAINT_RECOVERY_PENALTY = "recovery_penalty";
    static constexpr std::string_view CONSTRAINT_RECOVERY_ADVANTAGE = "recovery_advantage";
    // Lamp condition keys; "rate_over" has no constant of its own.
    static constexpr std::string_view LAMP_CLEAR_DEFAULT = "clear_default";
    static constexpr std::string_view LAMP_CLEAR_LUNATIC = "clear_lunatic";
    static constexpr std::string_view LAMP_GAUGE_OVER = "gauge_over";
    static constexpr std::string_view LAMP_MAXCOMBO_OVER = "maxcombo_over";
    static constexpr std::string_view LAMP_SCORE_OVER = "score_over";
    static constexpr std::string_view LAMP_ALLCOMBO_ONE = "allcombo_one";
    static constexpr std::string_view LAMP_ALLPERFECT_ONE = "allperfect_one";
    static constexpr std::string_view LAMP_ALLCOMBO_ALL = "allcombo_all";
    static constexpr std::string_view LAMP_ALLPERFECT_ALL = "allperfect_all";
    static constexpr std::string_view LAMP_MISS_COUNT = "miss_count";
    static constexpr std::string_view LAMP_GOOD_UNDER_COUNT = "good_under_count";
    static constexpr std::string_view LAMP_GREAT_UNDER_COUNT = "great_under_count";
    static constexpr std::string_view LAMP_PERFECT_COUNT = "perfect_count";
    static constexpr std::string_view LAMP_SPEED_OVER = "speed_over";

    // The stories that open and close a challenge album's run, by difficulty.
    static constexpr std::string_view reziAlbumChallengeLastTrialEndKey = "lanaalbum.challenge.10_end";
    static constexpr std::string_view reziAlbumChallengeInvitationStartKey = "lanaalbum.challenge.11_start";
    static constexpr std::string_view reziAlbumChallengeInvitationEndKey = "lanaalbum.challenge.11_end";
    static constexpr std::string_view reziAlbumChallengeVersusStartKey = "lanaalbum.challenge.12_start";
    static constexpr std::string_view reziAlbumChallengeVersusRetryStartKey = "lanaalbum.challenge.12_retry_start";
    static constexpr std::string_view reziAlbumChallengeVersusEndKey = "lanaalbum.challenge.12_end";
    // The markers of the versus opening already seen, one per finger side.
    static constexpr std::string_view reziAlbumChallengeVersusThumb = "reziAlbumChallengeVersusThumb";
    static constexpr std::string_view reziAlbumChallengeVersusMulti = "reziAlbumChallengeVersusMulti";

    // Sticker of the sight-disruption constraint.
    static constexpr std::string_view OBSTRUCTION_0 = "obstruction_of_vission_0";

    // Difficulties of the challenge albums.
    static constexpr int32_t ReziAlbumChallengeLastTrialDifficulty = Models::ReziAlbumChallengeLastTrialDifficulty;
    static constexpr int32_t ReziAlbumChallengeInvitation = Models::ReziAlbumChallengeInvitation;
    static constexpr int32_t ReziAlbumChallengeVersus = Models::ReziAlbumChallengeVersus;
    // Chart modes of the extra charts, both ends included.
    static constexpr int32_t ExtraModeMin = 10;
    static constexpr int32_t ExtraModeMax = 20;
    static constexpr int32_t RandomKeyIndex = 2;

    // A stage mark of a progress strip: cleared, and still pending.
    static const engine::Color ColorProgressActive;
    static const engine::Color ColorProgressDisabled;

    // The player's record of the album (the first of its id), or null.
    static const Models::UserAlbum* GetUserAlbum(const Models::Album& album);
    static bool IsAlbumUnlocked(const Models::Album& album);
    // Always for an album that is not temporary; else now (UTC) within its dates, both ends included.
    static bool IsAlbumOpenByDate(const Models::Album& album);
    // The chart at that position is listed in any of the three hidden lists; false past the list.
    static bool IsMapHidden(const Models::Album& album, int32_t mapIndex);
    // The chart at that position has its cover hidden.
    static bool IsMapAlbumHidden(const Models::Album& album, int32_t mapIndex);
    // Unlocked with at least MapCount charts cleared.
    static bool IsAlbumClear(const Models::Album& album);
    // Unlocked with every lamp lit.
    static bool IsAlbumAllLampClear(const Models::Album& album);
    // Albums of the whole catalogue, released or not, with every lamp lit.
    static int32_t GetAllLampClearAlbumCount();
    // The album's open conditions in catalogue order.
    static std::vector<Models::AlbumOpenCondition> GetAlbumOpenCondiotnList(const Models::Album& album);
    // "rezi_album.open.condition.{key}" filled by the key (a met flag is 1 or 0); empty for an unknown key.
    static std::string GetAlbumOpenConditionString(const Models::AlbumOpenCondition& condition);
    // Visits every open condition in order: a pack or album item not held offers its way to obtain it, a
    // membership condition opens the shop's membership tab. `onFinish` runs when any of them may have
    // changed what the player holds.
    static engine::Task<void> CheckAlbumOpenCondition(Models::Album album, std::function<void()> onFinish = nullptr);
    // Unlocked, and for a membership album the benefit of its tier held.
    static bool IsCanPlay(const Models::Album& album);
    // MaxPrice when the bounds are equal; else MinPrice plus the share of the charts not owned (hidden ones
    // count), in single precision over MapCount and truncated. MinPrice for an album without charts.
    static int32_t GetReadyPrice(const Models::Album& album);
    static bool IsDiscountAlbum(const Models::Album& album);
    // (ready price - MinPrice) * 100 / MaxPrice, truncated; 0 when MaxPrice is 0.
    static int32_t GetDiscountPercentageString(const Models::Album& album);
    // A chart that is not hidden and whose pack is not unlocked; never when the bounds are equal.
    static bool IsAlbumMapNotOwn(const Models::Album& album);
    // The track of each chart in play order; a chart or track the catalogue lacks is left out, with an error line.
    static std::vector<Models::Track> GetTrackListFromAlbum(const Models::Album& album);
    static Models::AlbumCategoryType GetAlbumCategoryTypeFromAlbumType(Models::AlbumType albumType);
    static bool IsExtra(int32_t mode);
    static bool IsAquaLevelDetailOpen();
    // The home scene's album badge: a released album not yet shown; never for a guest.
    static bool IsShowLobbyStageModeAlarm();

    // The album's play constraints in catalogue order.
    static std::vector<Models::AlbumPlayConstraint> GetAlbumPlayConstraintList(const Models::Album& album);
    // The type of a constraint key; MISS_PENALTY with an error line for a key it does not know.
    static Models::AlbumPlayConstraintType GetAlbumPlayConstraintTypeToKey(std::string_view key);
    // "rezi_album.play.constraint.description.{0}" with the condition key, filled with the values its key
    // takes; the empty text for a key it does not know.
    static std::string GetAlbumPlayConstraintDescriptionString(const Models::AlbumPlayConstraint& constraint);
    // The short value a constraint row shows; empty for a key without one or one it does not know.
    static std::string GetPlayConstraintValueString(const Models::AlbumPlayConstraint& constraint);
    static bool IsAlbumNoteSpeedFixedPlayConstraint(const Models::Album& album);
    // ConditionValue1 of the album's first "speed_fixed" constraint; 0 without one.
    static int32_t GetAlbumNoteSpeedFixedValue(const Models::Album& album);
    static std::string GetObstructionOfVissionStickerKey(int32_t value);
    // The album of that id is a challenge album of the versus difficulty.
    static bool IsReziAlbumChallengeVersus(int32_t albumID);

    // The album's lamp conditions in catalogue order.
    static std::vector<Models::AlbumLampCondition> GetAlbumLampConditionList(const Models::Album& album);
    // "rezi_album.lamp.condition.{key}" filled as its key takes it; the empty text (and an error line) for
    // a key it does not know.
    static std::string GetAlbumLampConditionString(const Models::AlbumLampCondition& condition);
    // The rewards of the lamps from `oldLampCount` on, `newLampCount` of them; the list stops at the album's
    // last lamp.
    static std::vector<Models::RewardItem> GetLampRewradList(const Models::Album& album, int32_t oldLampCount, int32_t newLampCount);
    // Run by the play option before the play scene: the loading screen, and for a challenge album not yet
    // cleared its opening story.
    static engine::Task<void> ReziAlbumStart(int32_t albumID);
    // Run after the album end was accepted: the closing story of a challenge album this run was the first
    // to end while it was not cleared.
    static engine::Task<void> ReziAlbumChallengeEnd(int32_t albumID, std::optional<Models::UserAlbum> oldUserAlbum);
    // The keys of one dialogue group of the place, drawn at random; empty when the place has none.
    static std::vector<std::string> GetRandomDialogueList(std::string_view place);
    // In the catalogue and not temporary.
    static bool IsAlbumShowNewAlbum(int32_t albumID);

    // The signed-in player's saved lists, kept per account; without a player they read empty and nothing
    // is saved. A list that does not read counts as empty, with a log line.
    // Appends the released albums among the ids, in order; an id already there is appended again.
    static void SaveUnlockAlbumIDs(const std::vector<int32_t>& albumIDList);
    static std::vector<int32_t> GetUnlockAlbumIDList();
    // Leaves an empty list behind when there was one.
    static std::vector<int32_t> GetUnlockAlbumIDListAndClear();
    // A saved id names a released hidden album.
    static bool IsHiddenAlbumUnlock();
    // The first released hidden album of the saved ids, or null.
    static std::optional<Models::Album> GetHiddenAlbumFromUnlockList();
    // Announces the saved unlocks, if any, and empties the list; ends when the announcement closes.
    static engine::Task<void> ShowUnlockAlbum();
    // A hidden album not unlocked and an album played count as shown; else the saved list decides.
    static bool IsAlbumShown(const Models::Album& album);
    static void SaveAlbumShown(const Models::Album& album);
};

}  // namespace Tonvale::Helper
