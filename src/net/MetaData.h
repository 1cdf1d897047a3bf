#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Task.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/catalogue/MusicListCategories.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/TrackMaxLevel.h"
#include "models/course/DarkAreaSeason.h"
#include "models/items/VeziraDovova.h"

namespace Tonvale {

namespace Models {
class JsonReader;
}

// The server's game constants, as the initial information sends them. Strings that the server may
// leave out are empty then; records that a blank instance lacks are empty optionals.
class MetaData {
public:
    // A blank instance: nothing set, none of the server defaults.
    MetaData() = default;

    // Builds from the initial-info "metadata" object. Without one of the required members, or when a
    // record inside fails its read, there is no instance, and `error` (when given) names that member.
    static std::optional<MetaData> FromJson(const Models::JsonReader& node, std::string* error = nullptr);

    // Fills the six members of the offline copy from the app's "metaData.json" data file; ends in its
    // first step. Fails when the file cannot be read, deciphered or parsed, or lacks a member; the
    // members set before that keep their new values. The instance must outlive the task.
    engine::Task<void> LoadMetaData();
    // The same from an already parsed copy: false (with `error`) at the first member missing or failing its read.
    bool ReadOfflineCopy(const Models::JsonReader& offlineCopy, std::string* error = nullptr);

    // The album rewards of a "challengeAlbumReward" object: THUMB levels first, then MULTI levels, each from 1.
    static std::vector<Models::ReziAlbumChallengeReward> AlbumRewards(const Models::JsonReader& node);
    // The pack of an object node; none for anything else.
    static std::optional<Models::Pack> OptionalPack(const Models::JsonReader& node);

    // Difficulty-mode numbers: 5 and 6 are exchanged, 1 to 4 and 7 stay, anything else is 0.
    static int32_t changeModeToReal(int32_t mode);

    std::string DarkAreaDrawMoneyType;
    std::string DarkAreaRedrawMoneyType;
    int64_t DarkAreaRedrawPrice = 0;
    // Element n is the draw price at play count n.
    std::vector<int64_t> DarkAreaDrawPriceByPlayCount;
    int64_t DarkAreaDrawPriceAfterOver = 0;
    std::vector<Models::DarkAreaSeason> DarkAreaSeasons;
    int32_t AstralThreshold = 0;
    std::vector<int32_t> CumulativeScorePercentageByPlayCount;
    int32_t CumulativeScorePercentageAfterOver = 0;
    int32_t CumulativeScorePercentageThreshold = 0;
    int64_t ChangeNicknameCost = 0;
    int64_t LinkedMelodyPrice = 0;
    std::optional<Models::MusicListCategories> MusicListCategories;
    std::optional<Models::VeziraDovova> VeziraDovova;
    std::optional<Models::TrackMaxLevel> TrackMaxLevel;
    int32_t MaxFriendCount = 0;
    std::string PlayWithFriendCostMoneyType;
    int64_t PlayWithFriendCostPrice = 0;
    bool IsCanNotPlayPlayWithFriend = false;
    // THUMB levels first, then MULTI levels, each from level 1.
    std::vector<Models::ReziAlbumChallengeReward> ReziAlbumChallengeRewards;
    std::vector<std::string> UniqueRewards;
    int32_t AdMaxCount = 0;
    std::optional<Models::Pack> MembershipPack;
    int32_t AstralBoostStepLimit = 0;
    engine::DateTime AprilFoolEventOpenTime;
    engine::DateTime AprilFoolEventCloseTime;
    int32_t AprilFoolEventPercentage = 0;
    int64_t DarkmoonRequiredRate = 0;
    std::string DarkmoonRerunPurchaseCostKey;
    int64_t DarkmoonRerunPurchaseCostValue = 0;
    std::string VovireMembershipAttendanceRewardKey;
    int64_t VovireMembershipAttendanceRewardValue = 0;
    std::string DarkMoonRandomPlayCostKey;
    int64_t DarkMoonRandomPlayCostValue = 0;

private:
    explicit MetaData(const Models::JsonReader& node);
    bool LoadMembers(const Models::JsonReader& offlineCopy, std::string* error);
};

}  // namespace Tonvale
